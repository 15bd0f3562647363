G00 (A (B) X7) Y3
G00 X1(c)5 ; Y9
G00 (a;b) Z2
G00 Y8 (no close
((((
))))
