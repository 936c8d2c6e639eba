#include "db/entities/DbTable.h"

#include <iterator>
#include <numeric>

#include "db/core/DbFinitePrivate.h"

ODDB_DEFINE_MEMBERS(OdDbTable, OdDbBlockReference, L"ACAD_TABLE")

namespace
{
double extentOf(double value)
{
  if (!odDbAllFinite(value) || value < 0.0)
    throw OdError(eInvalidInput);
  return value;
}

double sizeOf(double value)
{
  if (!odDbAllFinite(value) || value <= 0.0)
    throw OdError(eInvalidInput);
  return value;
}

double sumOf(const std::vector<double>& sizes, double otherwise)
{
  return sizes.empty() ? otherwise : std::accumulate(sizes.begin(), sizes.end(), 0.0);
}

// The sizes scaled to sum to total, evenly when they sum to 0.
void scaleTo(std::vector<double>& sizes, double total)
{
  const double sum = sumOf(sizes, 0.0);
  for (double& size : sizes)
    size = sum > 0.0 ? size * (total / sum) : total / double(sizes.size());
}

void checkIndex(int index, std::size_t count)
{
  if (index < 0 || std::size_t(index) >= count)
    throw OdError(eInvalidIndex);
}

double sizeAt(const std::vector<double>& sizes, int index)
{
  checkIndex(index, sizes.size());
  return sizes[std::size_t(index)];
}

void setSizeAt(std::vector<double>& sizes, int index, double size)
{
  checkIndex(index, sizes.size());
  sizes[std::size_t(index)] = sizeOf(size);
}
} // namespace

void OdDbTable::setDirection(const OdGeVector3d& direction)
{
  odDbRequireFinite(direction);
  m_direction = direction.normal();
}

double OdDbTable::height() const
{
  return sumOf(m_rowHeights, m_height);
}

void OdDbTable::setHeight(double height)
{
  m_height = extentOf(height);
  scaleTo(m_rowHeights, m_height);
}

double OdDbTable::width() const
{
  return sumOf(m_columnWidths, m_width);
}

void OdDbTable::setWidth(double width)
{
  m_width = extentOf(width);
  scaleTo(m_columnWidths, m_width);
}

void OdDbTable::setSize(int rows, int columns)
{
  constexpr long long kMaxCells = 1000000;
  if (rows < 1 || columns < 1 || (long long)rows * columns > kMaxCells)
    throw OdError(eInvalidInput);
  m_rowHeights.resize(std::size_t(rows), 1.0);
  m_columnWidths.resize(std::size_t(columns), 1.0);
  for (auto it = m_cells.begin(); it != m_cells.end();)
    it = it->first.first < rows && it->first.second < columns ? std::next(it) : m_cells.erase(it);
}

double OdDbTable::rowHeight(int row) const
{
  return sizeAt(m_rowHeights, row);
}

void OdDbTable::setRowHeight(int row, double height)
{
  setSizeAt(m_rowHeights, row, height);
}

double OdDbTable::columnWidth(int column) const
{
  return sizeAt(m_columnWidths, column);
}

void OdDbTable::setColumnWidth(int column, double width)
{
  setSizeAt(m_columnWidths, column, width);
}

const OdDbTable::Cell& OdDbTable::cellAt(int row, int column) const
{
  static const Cell kEmpty;
  checkIndex(row, m_rowHeights.size());
  checkIndex(column, m_columnWidths.size());
  const auto found = m_cells.find({row, column});
  return found == m_cells.end() ? kEmpty : found->second;
}

OdDbTable::Cell& OdDbTable::cellAt(int row, int column)
{
  checkIndex(row, m_rowHeights.size());
  checkIndex(column, m_columnWidths.size());
  return m_cells[{row, column}];
}

OdDbTable::CellType OdDbTable::cellType(int row, int column) const
{
  return cellAt(row, column).type;
}

void OdDbTable::setCellType(int row, int column, CellType type)
{
  if (type < kUnknownCell || type > kBlockCell)
    throw OdError(eInvalidInput);
  cellAt(row, column).type = type;
}

OdString OdDbTable::textString(int row, int column) const
{
  return cellAt(row, column).text;
}

void OdDbTable::setTextString(int row, int column, const OdString& text)
{
  cellAt(row, column).text = text;
}
