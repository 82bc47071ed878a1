# The menu keeps reacting while it fades out: a second click replaces the request and the fall
# goes on from where it was.
tick 27
click 400 252
expect NextScreen == 6
tick 10
expect FadeLevel == 150
click 400 302
expect NextScreen == 5
expect FadeLevel == 150
expect FadeRising == 0
tick 14
expect FadeLevel == 10
expect CurScreen == 0
tick
expect CurScreen == 5
# A new game, then about before the fall ends: the new-game values stay set, the about screen
# is shown, and the display keeps its size.
click 300 400
tick 51
expect CurScreen == 0
set Hits 9
click 400 152
expect Hits == 0
expect ModeSwitchArmed == 1
tick 5
set Hits 9
set Level 4
click 400 152
expect Hits == 0
expect Level == 1
tick 5
click 400 302
expect NextScreen == 5
tick 15
expect CurScreen == 5
expect DXDraw.SurfaceWidth == 640
expect DXDraw.Initializations == 1
expect Level == 1
expect StartWave == 1
expect ModeSwitchArmed == 1
expect FadeRising == 1
