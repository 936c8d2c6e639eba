// 2D shapes for a DXF export: a plate with holes, a rounded slot, a polygon.
difference() {
  square([60, 40]);
  translate([15, 20]) circle(r = 6, $fn = 24);
  translate([45, 20]) circle(r = 4, $fn = 16);
}
translate([70, 0]) hull() { circle(r = 5, $fn = 20); translate([20, 0]) circle(r = 5, $fn = 20); }
translate([0, 50]) polygon([[0, 0], [30, 0], [15, 25]]);
