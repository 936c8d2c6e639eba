// The ten kinds of database curves the engine intersects, once for each
// operand so that the pair table can be spelt out as their product:
// X(group, kind, class, simple). The pairs of two simple kinds take no
// extents flag.
#pragma once

#define WY_DB_KINDS_FIRST(X, ...)                                                                              \
  X(Line, Line, OdDbLine, 1, __VA_ARGS__)                                                                      \
  X(Line, Xline, OdDbXline, 1, __VA_ARGS__)                                                                    \
  X(Line, Ray, OdDbRay, 1, __VA_ARGS__)                                                                        \
  X(Arc, Arc, OdDbArc, 0, __VA_ARGS__)                                                                         \
  X(Arc, Circle, OdDbCircle, 1, __VA_ARGS__)                                                                   \
  X(Arc, Ellipse, OdDbEllipse, 0, __VA_ARGS__)                                                                 \
  X(Polyline, Polyline, OdDbPolyline, 0, __VA_ARGS__)                                                          \
  X(Polyline, 2dPolyline, OdDb2dPolyline, 0, __VA_ARGS__)                                                      \
  X(Polyline, 3dPolyline, OdDb3dPolyline, 1, __VA_ARGS__)                                                      \
  X(Spline, Spline, OdDbSpline, 0, __VA_ARGS__)

#define WY_DB_KINDS_SECOND(X, ...)                                                                             \
  X(Line, Line, OdDbLine, 1, __VA_ARGS__)                                                                      \
  X(Line, Xline, OdDbXline, 1, __VA_ARGS__)                                                                    \
  X(Line, Ray, OdDbRay, 1, __VA_ARGS__)                                                                        \
  X(Arc, Arc, OdDbArc, 0, __VA_ARGS__)                                                                         \
  X(Arc, Circle, OdDbCircle, 1, __VA_ARGS__)                                                                   \
  X(Arc, Ellipse, OdDbEllipse, 0, __VA_ARGS__)                                                                 \
  X(Polyline, Polyline, OdDbPolyline, 0, __VA_ARGS__)                                                          \
  X(Polyline, 2dPolyline, OdDb2dPolyline, 0, __VA_ARGS__)                                                      \
  X(Polyline, 3dPolyline, OdDb3dPolyline, 1, __VA_ARGS__)                                                      \
  X(Spline, Spline, OdDbSpline, 0, __VA_ARGS__)

// P(group1, class1, simple1, group2, class2, simple2) for each ordered pair.
#define WY_DB_PAIR_ROW(G1, K1, C1, S1, P) WY_DB_KINDS_SECOND(WY_DB_PAIR_CELL, P, G1, C1, S1)
#define WY_DB_PAIR_CELL(G2, K2, C2, S2, P, G1, C1, S1) P(G1, C1, S1, G2, C2, S2)
#define WY_DB_PAIRS(P) WY_DB_KINDS_FIRST(WY_DB_PAIR_ROW, P)

// The extents flag parameter, or none for two simple kinds.
#define WY_DB_FLAG_PARAM(S1, S2) WY_DB_FLAG_PARAM_I(S1, S2)
#define WY_DB_FLAG_PARAM_I(S1, S2) WY_DB_FLAG_PARAM_##S1##S2
#define WY_DB_FLAG_PARAM_00 , bool extentsFlag
#define WY_DB_FLAG_PARAM_01 , bool extentsFlag
#define WY_DB_FLAG_PARAM_10 , bool extentsFlag
#define WY_DB_FLAG_PARAM_11
// The flag's value inside the function: the caller's, or true.
#define WY_DB_FLAG_VALUE(S1, S2) WY_DB_FLAG_VALUE_I(S1, S2)
#define WY_DB_FLAG_VALUE_I(S1, S2) WY_DB_FLAG_VALUE_##S1##S2
#define WY_DB_FLAG_VALUE_00 extentsFlag
#define WY_DB_FLAG_VALUE_01 extentsFlag
#define WY_DB_FLAG_VALUE_10 extentsFlag
#define WY_DB_FLAG_VALUE_11 true
// The argument a caller with a flag in hand passes.
#define WY_DB_FLAG_ARG(S1, S2) WY_DB_FLAG_ARG_I(S1, S2)
#define WY_DB_FLAG_ARG_I(S1, S2) WY_DB_FLAG_ARG_##S1##S2
#define WY_DB_FLAG_ARG_00 , extentsFlag
#define WY_DB_FLAG_ARG_01 , extentsFlag
#define WY_DB_FLAG_ARG_10 , extentsFlag
#define WY_DB_FLAG_ARG_11

#define WY_DB_PAIR_NAME(G1, G2) intersect##G1##G2
