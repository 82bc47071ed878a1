# "Yes" during the fall after "no" still ends the game. The promotional picture shows behind the
# question while the cheat mode is 16.
tick 27
click 400 152
tick 25
key escape
tick 26
expect FadeLevel == 250
expect-pixel 300 250 != #100C31
set CheatMode 16
tick
expect-pixel 300 250 #100C31
click 550 60
tick 5
expect NextScreen == 1
click 420 60
expect NextScreen == 0
expect DXDraw.SurfaceWidth == 640
tick
expect CurScreen == 0
set CheatMode 0
tick 30
expect CurScreen == 0
