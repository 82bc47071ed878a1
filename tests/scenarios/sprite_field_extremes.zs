# A sprite's position reads back whatever it holds: a whole number as one, and a value no 64-bit
# whole number holds (a huge one, an infinity, not a number) as the real number it is.
tick 27
click 400 152
tick 30
expect DXSpriteEngine.LiveCount >= 1
set DXSpriteEngine.Sprite[0].X 12
expect DXSpriteEngine.Sprite[0].X == 12
set DXSpriteEngine.Sprite[0].X 1e300
expect DXSpriteEngine.Sprite[0].X == 1e300
set DXSpriteEngine.Sprite[0].X -1e19
expect DXSpriteEngine.Sprite[0].X == -1e19
set DXSpriteEngine.Sprite[0].X inf
expect DXSpriteEngine.Sprite[0].X > 1e308
set DXSpriteEngine.Sprite[0].X nan
expect DXSpriteEngine.Sprite[0].X != 0
set DXSpriteEngine.Sprite[0].X 12
