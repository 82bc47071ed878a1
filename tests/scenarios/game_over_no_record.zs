# A result that does not beat the tenth score (an equal one neither) shows the game-over
# picture until a click, which leads to the menu at 640 x 480; nothing is written.
tick 30
click 400 150
tick 30
set Hits 99
set Misses 0
set NextScreen 15
tick 3
expect CurScreen == 15
expect Form1.Visible == 0
expect DXDraw.SurfaceWidth == 800
# The picture "gov" stands on a black surface, without backdrop or panel.
expect-pixel 10 10 #000000
expect-pixel 10 590 #000000
click 5 5 right
expect DXDraw.SurfaceWidth == 640
expect NextScreen == 0
tick
expect CurScreen == 0
expect RecordScores[10] == 991
