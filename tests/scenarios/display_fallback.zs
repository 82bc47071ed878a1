# A display that cannot be had full screen: the error is reported as ever, and the game carries
# on in a window of the size asked for, its timer running.
tick 27
set Backend.RefuseFullScreen 1
click 400 152
tick 25
expect MessageBox.Visible == 1
expect MessageBox.Text == "Display mode cannot be changed (800x600 16bit)"
expect DXDraw.Initialized == 1
expect DXDraw.FullScreen == 0
expect DXDraw.SurfaceWidth == 800
expect DXDraw.SurfaceHeight == 600
expect MainForm.ClientWidth == 800
expect MainForm.ClientHeight == 600
expect MainForm.BorderStyle == "bsDialog"
expect Backend.FullScreen == 0
expect Backend.ClientWidth == 800
expect Backend.ClientHeight == 600
expect DXTimer.Enabled == 1
# The switch counts as done: the next tick enters play without trying it again.
expect ModeSwitchArmed == 0
expect CurScreen == 0
tick
expect CurScreen == 1
expect MessageBox.Count == 1
key enter
expect MessageBox.Visible == 0
tick 3
expect CurScreen == 1
expect-pixel 10 490 #B56529
expect MessageBox.Count == 1
# Alt+Enter: full screen refused, back in the same window.
key alt+enter
expect MessageBox.Visible == 1
expect MessageBox.Text == "Display mode cannot be changed (800x600 16bit)"
expect DXDraw.FullScreen == 0
expect DXDraw.Initialized == 1
expect DXDraw.SurfaceWidth == 800
expect DXTimer.Enabled == 1
key enter
tick 3
expect-pixel 10 490 #B56529
# "Yes" on the quit question: a 640x480 window.
key escape
tick 27
click 420 60
expect MessageBox.Text == "Display mode cannot be changed (640x480 16bit)"
expect DXDraw.FullScreen == 0
expect DXDraw.SurfaceWidth == 640
expect DXDraw.SurfaceHeight == 480
expect Backend.ClientWidth == 640
key enter
tick
expect CurScreen == 0
tick 26
expect-pixel 560 352 #E75552
# Once full screen can be had again, Alt+Enter gets it.
set Backend.RefuseFullScreen 0
key alt+enter
expect DXDraw.FullScreen == 1
expect Backend.FullScreen == 1
expect MessageBox.Count == 3
