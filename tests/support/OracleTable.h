// The records of a table an oracle script wrote into data/text/ (with
// tests/support/oracle_table.py): one record a line, its fields parted by
// tabs, lines that start with '#' are comments. A text field escapes a
// backslash, tab, line end or any other byte as \\, \t, \n or \xHH; numbers
// keep the text the script printed, so that they read back bit for bit.
// A table that does not open or holds no record fails the test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

class OracleRecord
{
public:
  explicit OracleRecord(std::vector<std::string> fields) : m_fields(std::move(fields)) {}

  std::size_t size() const { return m_fields.size(); }
  // "nan", "inf" and "-inf" included.
  double number(std::size_t i) const { return std::strtod(field(i).c_str(), nullptr); }
  // Decimal, or hexadecimal after "0x".
  long long integer(std::size_t i) const
  {
    const std::string& f = field(i);
    const bool hex = f.size() > 2 && f[0] == '0' && (f[1] == 'x' || f[1] == 'X');
    return std::strtoll(f.c_str(), nullptr, hex ? 16 : 10);
  }
  bool flag(std::size_t i) const { return field(i) == "1"; }
  // Two hexadecimal digits a byte.
  std::string bytes(std::size_t i) const
  {
    const std::string& f = field(i);
    std::string out;
    for (std::size_t k = 0; k + 1 < f.size(); k += 2)
      out += char(std::stoi(f.substr(k, 2), nullptr, 16));
    return out;
  }
  // Hexadecimal numbers parted by blanks.
  std::vector<unsigned long> hexNumbers(std::size_t i) const
  {
    std::istringstream in(field(i));
    std::vector<unsigned long> out;
    for (unsigned long n; in >> std::hex >> n;)
      out.push_back(n);
    return out;
  }
  std::string text(std::size_t i) const
  {
    const std::string& f = field(i);
    std::string out;
    for (std::size_t k = 0; k < f.size(); ++k)
    {
      if (f[k] != '\\' || k + 1 == f.size())
      {
        out += f[k];
        continue;
      }
      const char c = f[++k];
      if (c == 'x' && k + 2 < f.size())
      {
        out += char(std::stoi(f.substr(k + 1, 2), nullptr, 16));
        k += 2;
      }
      else
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
    }
    return out;
  }

  // The fields read into T's members in order: numbers into doubles,
  // integers into ints, unsigned ints and unsigned long longs, 1 and 0 into
  // bools, texts into strings; an array's members one field each.
  template <class T, class... Members>
  T as(Members T::*... members) const
  {
    T value{};
    std::size_t i = 0;
    (read(i, value.*members), ...);
    EXPECT_EQ(i, m_fields.size()) << "fields left over in an oracle record";
    return value;
  }

private:
  void read(std::size_t& i, double& out) const { out = number(i++); }
  void read(std::size_t& i, int& out) const { out = int(integer(i++)); }
  void read(std::size_t& i, bool& out) const { out = flag(i++); }
  void read(std::size_t& i, unsigned int& out) const { out = static_cast<unsigned int>(integer(i++)); }
  void read(std::size_t& i, unsigned long long& out) const { out = static_cast<unsigned long long>(integer(i++)); }
  void read(std::size_t& i, std::string& out) const { out = text(i++); }
  template <class E, std::size_t N>
  void read(std::size_t& i, E (&out)[N]) const
  {
    for (E& e : out)
      read(i, e);
  }

  const std::string& field(std::size_t i) const
  {
    static const std::string s_missing;
    EXPECT_LT(i, m_fields.size()) << "a field missing from an oracle record";
    return i < m_fields.size() ? m_fields[i] : s_missing;
  }

  std::vector<std::string> m_fields;
};

inline std::vector<OracleRecord> oracleRecords(const char* name)
{
  std::vector<OracleRecord> records;
  std::ifstream in(std::string(HALDEMOR_TEST_DATA_DIR "/text/") + name, std::ios::binary);
  std::string line;
  while (std::getline(in, line))
  {
    if (line.empty() || line[0] == '#')
      continue;
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      fields.push_back(line.substr(from, tab - from));
    fields.push_back(line.substr(from));
    records.emplace_back(std::move(fields));
  }
  EXPECT_FALSE(records.empty()) << "no records in the oracle table " << name;
  return records;
}

// The record of a table of named records whose first field is name.
inline OracleRecord oracleNamed(const char* name, const std::string& recordName)
{
  for (const OracleRecord& r : oracleRecords(name))
    if (r.text(0) == recordName)
      return r;
  ADD_FAILURE() << "no record " << recordName << " in the oracle table " << name;
  return OracleRecord(std::vector<std::string>());
}

// The table's records made into T by make.
template <class T, class Make>
std::vector<T> oracleTable(const char* name, Make make)
{
  std::vector<T> table;
  for (const OracleRecord& record : oracleRecords(name))
    table.push_back(make(record));
  return table;
}

// The table's records read into the members of T in order (OracleRecord::as).
template <class T, class... Members>
std::vector<T> oracleTableOf(const char* name, Members T::*... members)
{
  return oracleTable<T>(name, [&](const OracleRecord& r) { return r.as<T>(members...); });
}
