// A table, a block reference of its own kind: its placement as far as
// callers read it, its rows and columns and the text of its cells.
#pragma once
#include <map>
#include <utility>
#include <vector>

#include "SdkExport.h"
#include "db/entities/DbBlockReference.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdDbTable : public OdDbBlockReference
{
  ODDB_DECLARE_MEMBERS(OdDbTable);

public:
  // Rows run from the top down (0) or from the bottom up (1).
  enum FlowDirection
  {
    kTtoB = 0,
    kBtoT = 1
  };

  // The direction of the rows' text, in world coordinates: the X axis until
  // set, stored at unit length; a zero vector throws eInvalidInput.
  OdGeVector3d direction() const { return m_direction; }
  void setDirection(const OdGeVector3d& direction);
  FlowDirection flowDirection() const { return m_flow; }
  void setFlowDirection(FlowDirection flow) { m_flow = flow; }
  // The outline's extents across the rows and along them: the sums of the
  // row heights and column widths, or what was set (0 until then) while the
  // table has none. Setting one scales the rows or columns to it, evenly
  // when they sum to 0. A negative value or one that is not finite throws
  // eInvalidInput.
  double height() const;
  void setHeight(double height);
  double width() const;
  void setWidth(double width);

  enum CellType
  {
    kUnknownCell = 0,
    kTextCell = 1,
    kBlockCell = 2
  };
  int numRows() const { return int(m_rowHeights.size()); }
  int numColumns() const { return int(m_columnWidths.size()); }
  // Rows and columns of empty text cells, heights and widths kept where
  // they were; eInvalidInput for fewer than 1 or more than 10^6 cells.
  void setSize(int rows, int columns);
  // eInvalidIndex outside the rows or columns; a height or width not above
  // 0 or not finite is eInvalidInput.
  double rowHeight(int row) const;
  void setRowHeight(int row, double height);
  double columnWidth(int column) const;
  void setColumnWidth(int column, double width);
  // eInvalidIndex outside the cells for these.
  CellType cellType(int row, int column) const;
  void setCellType(int row, int column, CellType type);
  // The text of the cell (empty until set).
  OdString textString(int row, int column) const;
  void setTextString(int row, int column, const OdString& text);

private:
  friend struct OdDbTableDxf;

  struct Cell
  {
    CellType type = kTextCell;
    OdString text;
    // The cell's override flag (DXF 91) where a file gave it.
    int overrides = -1;
  };
  const Cell& cellAt(int row, int column) const;
  Cell& cellAt(int row, int column);

  OdGeVector3d m_direction = OdGeVector3d::kXAxis;
  FlowDirection m_flow = kTtoB;
  double m_height = 0.0;
  double m_width = 0.0;
  std::vector<double> m_rowHeights;
  std::vector<double> m_columnWidths;
  // The cells set or read, by row and column; the others are empty text
  // cells.
  std::map<std::pair<int, int>, Cell> m_cells;
  // Whether a file gave the flow direction (DXF 70).
  bool m_flowGiven = false;
};

typedef OdSmartPtr<OdDbTable> OdDbTablePtr;
