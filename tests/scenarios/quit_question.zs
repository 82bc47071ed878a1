# Escape in play asks whether to give up the game. The question comes up in the next tick, over
# the still play field, and the pointer fades in with the level. "No" fades back into play without
# any change of display; "yes" switches to 640x480 at once and the menu fades in.
tick 27
click 400 152
tick 25
expect CurScreen == 1
expect DXDraw.Initializations == 2
move 300 300
key escape
expect NextScreen == 2
expect FadeRising == 0
expect MouseX == 300
tick
expect CurScreen == 2
expect FadeRising == 1
expect FadeLevel == 0
# The first frame of the question: the dialog at full strength with both buttons at rest, the
# level backdrop and the panel behind it, the pointer invisible at level 0.
tick
expect-pixel 200 20 #5234A5
expect-pixel 420 15 #8CDF5A
expect-pixel 550 15 #FF796B
expect-pixel 10 490 #B56529
expect DXSpriteEngine.Sprite[1].Visible == 1
expect-pixel 306 312 != #FFD339
expect FadeLevel == 10
# Escape on the question itself changes nothing.
key escape
expect NextScreen == 2
expect CurScreen == 2
# The button under the pointer sinks a pixel a tick to 10, the other rises back.
move 420 60
expect YesNoHover == 1
tick
expect YesLift == 1
tick 14
expect YesLift == 10
expect-pixel 420 15 #5A38A5
move 550 60
expect YesNoHover == 2
tick 4
expect YesLift == 6
expect NoLift == 4
# Between the buttons and on the regions' edges: neither.
move 485 60
expect YesNoHover == 0
move 420 10
expect YesNoHover == 0
move 420 120
expect YesNoHover == 0
move 370 60
expect YesNoHover == 0
move 470 60
expect YesNoHover == 0
move 500 60
expect YesNoHover == 0
move 600 60
expect YesNoHover == 0
move 599 119
expect YesNoHover == 2
move 371 11
expect YesNoHover == 1
move 485 60
tick 10
expect YesLift == 0
expect NoLift == 0
# Clicks there do nothing.
click 485 60
click 420 10
click 420 120
expect NextScreen == 2
expect ModeSwitchArmed == 0
tick 10
expect FadeLevel == 250
# At the full level the pointer shows as it is.
move 300 300
tick
expect-pixel 306 312 #FFD339
# "No": back to play, no switch, even with a switch armed.
set ModeSwitchArmed 1
click 550 60
expect NextScreen == 1
expect FadeRising == 0
expect ModeSwitchArmed == 0
expect MouseX == -100
expect MouseY == -100
# A second "no" during the fall only asks again.
tick 10
click 550 60
expect NextScreen == 1
expect FadeLevel == 150
tick 14
expect CurScreen == 2
tick
expect CurScreen == 1
expect FadeLevel == 0
expect DXDraw.Initializations == 2
expect DXDraw.SurfaceWidth == 800
expect DXDraw.FullScreen == 1
expect NoLift == 10
# Asked again: the "no" button is still sunk until the mouse moves over the question.
key escape
tick 2
expect CurScreen == 2
expect NoLift == 10
expect-pixel 550 15 #5A38A5
# "Yes", with the right button: 640x480 at once, the menu from the next tick on.
tick 5
click 420 60 right
expect NextScreen == 0
expect ModeSwitchArmed == 0
expect MouseX == -100
expect DXDraw.Initializations == 3
expect DXDraw.SurfaceWidth == 640
expect DXDraw.SurfaceHeight == 480
expect MainForm.ClientWidth == 640
expect MainForm.ClientHeight == 480
expect DXDraw.FullScreen == 1
expect FadeLevel == 0
expect CurScreen == 2
tick
expect CurScreen == 0
expect FadeRising == 1
expect FadeLevel == 0
tick 26
expect FadeLevel == 250
expect-pixel 560 352 #E75552
# The game's counters stay as they were.
expect Level == 1
