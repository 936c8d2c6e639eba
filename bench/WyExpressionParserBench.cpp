// The command-line cutter: short tokens a second, and a 1 MB script in one
// raw-text element tokenised through GetToken, timed against a bare split of
// the same text at blanks and line feeds ("ratio_vs_split"; each token also
// costs a result buffer and two string copies) and over sizes
// ("growth_exponent", 1 when cutting the front off the element is linear).
#include <benchmark/benchmark.h>

#include <QtCore/QString>

#include <string>
#include <string_view>
#include <vector>

#include "BenchUtil.h"
#include "commands/WyExpressionParser.h"

namespace
{
constexpr int kRawText = 1000;

class ScriptParser : public CWyExpressionParser
{
public:
  explicit ScriptParser(const OdResBufPtr& pInput) : CWyExpressionParser(nullptr, pInput) {}

  CWyString Tokenize(const CWyString& text, OdResBufPtr& pToken) override
  {
    CWyString cut = ExtractToken(text, false, false, false, false, false);
    pToken = OdResBuf::newRb(OdResBuf::kRtString);
    pToken->setString(OdString(cut));
    return cut;
  }
};

std::string scriptOf(size_t size)
{
  const char* lines[] = {"LINE 0,0 10,10 \n", "CIRCLE 5,5 2.5\n", "(setq a (+ 1 2 (* 3 4)))\n",
                         "(command \"_move\" \"l\" \"\" \"0,0\" \"1,1\")\n", "ZOOM E\n", "$M=$(if,1,a) \n"};
  std::string s;
  for (int i = 0; s.size() < size; ++i)
    s += lines[i % 6];
  return s;
}

const std::string& script1MB()
{
  static const std::string text = scriptOf(1000000);
  return text;
}

size_t splitCount(std::string_view text)
{
  size_t tokens = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] == ' ' || text[i] == '\n')
    {
      tokens += i > start;
      start = i + 1;
    }
  }
  return tokens;
}

size_t tokeniseScript(const CWyString& text)
{
  OdResBufPtr pInput = OdResBuf::newRb(kRawText);
  pInput->setString(OdString(text));
  ScriptParser parser(pInput);
  size_t tokens = 0;
  OdResBufPtr pToken;
  while (parser.GetToken(pToken))
    ++tokens;
  return tokens;
}

void BM_ExtractTokenShort(benchmark::State& state)
{
  const CWyString texts[] = {L"LINE 0,0 ", L"0,0 10,10 ", L"_CIRCLE ", L"^C^CLINE", L"*^C^CLINE ", L"\"a b\" x"};
  size_t n = 0;
  for (auto _ : state)
  {
    const CWyString token = CWyExpressionParser::ExtractToken(texts[n++ % 6], false, false, false, false, false);
    benchmark::DoNotOptimize(token);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExtractTokenShort);

void BM_Script1MB(benchmark::State& state)
{
  const CWyString text = CWyString::from_utf8_str(script1MB());
  size_t tokens = 0;
  for (auto _ : state)
    tokens = tokeniseScript(text);
  size_t split = 0;
  const double splitSeconds = seconds([&] { split = splitCount(script1MB()); });
  const double parserSeconds = seconds([&] { tokens = tokeniseScript(text); });
  benchmark::DoNotOptimize(split);
  state.counters["tokens"] = double(tokens);
  state.counters["seconds"] = parserSeconds;
  state.counters["ratio_vs_split"] = parserSeconds / splitSeconds;
  // The exponent of the time's growth over 0.25 to 2 MB: 1 when linear.
  std::vector<double> sizes, times;
  for (size_t size = 250000; size <= 2000000; size *= 2)
  {
    const CWyString script = CWyString::from_utf8_str(scriptOf(size));
    sizes.push_back(double(size));
    times.push_back(seconds([&] { tokeniseScript(script); }));
  }
  state.counters["growth_exponent"] = logLogSlope(sizes, times);
}
BENCHMARK(BM_Script1MB)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
