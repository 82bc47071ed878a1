# Alt+Enter swaps full screen and window on every screen and keeps the size; it leaves
# ModeSwitchArmed alone, and restarts the fade from 0 like every new display. Enter alone does
# nothing.
tick 27
expect FadeLevel == 250
expect DXDraw.Initializations == 1
key enter
expect DXDraw.Initializations == 1
expect DXDraw.FullScreen == 1
set ModeSwitchArmed 1
key alt+enter
expect DXDraw.Initializations == 2
expect ModeSwitchArmed == 1
set ModeSwitchArmed 0
expect DXDraw.FullScreen == 0
expect DXDraw.Initialized == 1
expect DXTimer.Enabled == 1
expect DXDraw.SurfaceWidth == 640
expect DXDraw.SurfaceHeight == 480
expect MainForm.ClientWidth == 640
expect MainForm.ClientHeight == 480
expect MainForm.BorderStyle == "bsDialog"
expect MainForm.BorderIcons == 0
expect MainForm.Position == "poScreenCenter"
expect DXDraw.Cursor == -1
expect Backend.FullScreen == 0
expect Backend.Bordered == 1
expect Backend.Centred == 1
expect Backend.ClientWidth == 640
expect Backend.ClientHeight == 480
# The menu's reveal runs again.
expect FadeLevel == 0
expect CurScreen == 0
tick 6
expect FadeLevel == 60
expect-pixel 560 202 != #F7B629
tick 20
expect FadeLevel == 250
tick
expect-pixel 560 352 #E75552
key enter
expect DXDraw.FullScreen == 0
expect DXDraw.Initializations == 2
# And back to full screen.
key alt+enter
expect DXDraw.FullScreen == 1
expect DXDraw.Initializations == 3
expect MainForm.BorderStyle == "bsNone"
expect Backend.FullScreen == 1
expect DXDraw.SurfaceWidth == 640
expect FadeLevel == 0
tick 27
# A display change cuts a fall short: the next tick makes the screen asked for current.
click 400 252
tick 5
expect FadeLevel == 200
expect CurScreen == 0
key alt+enter
expect FadeLevel == 0
tick
expect CurScreen == 6
expect FadeRising == 1
key alt+enter
expect DXDraw.FullScreen == 1
tick 26
click 300 400
tick 25
expect CurScreen == 0
tick 26
# In play: the size stays 800x600.
click 400 152
tick 25
expect CurScreen == 1
expect DXDraw.Initializations == 6
key alt+enter
expect DXDraw.FullScreen == 0
expect DXDraw.SurfaceWidth == 800
expect DXDraw.SurfaceHeight == 600
expect MainForm.ClientWidth == 800
expect MainForm.ClientHeight == 600
expect Backend.ClientWidth == 800
expect Backend.ClientHeight == 600
expect ModeSwitchArmed == 0
tick 3
expect CurScreen == 1
expect FadeLevel == 0
# On the quit question: the fade drops to 0 and rises again.
key escape
tick 11
expect CurScreen == 2
expect FadeLevel == 100
key alt+enter
expect DXDraw.FullScreen == 1
expect DXDraw.SurfaceWidth == 800
expect FadeLevel == 0
expect CurScreen == 2
expect FadeRising == 1
tick 25
expect FadeLevel == 250
expect CurScreen == 2
