# A game started in a window ends in a centred window with an 800x600 client area, passing
# through 800x600 full screen on the way; "yes" on the quit question brings back a 640x480
# window the same way.
tick 27
key alt+enter
expect DXDraw.FullScreen == 0
expect DXDraw.Initializations == 2
tick 26
click 400 152
tick 25
expect CurScreen == 1
expect WasWindowed == 1
expect ModeSwitchArmed == 0
expect DXDraw.Initializations == 4
expect DXDraw.FullScreen == 0
expect DXDraw.SurfaceWidth == 800
expect DXDraw.SurfaceHeight == 600
expect MainForm.ClientWidth == 800
expect MainForm.ClientHeight == 600
expect MainForm.BorderStyle == "bsDialog"
expect MainForm.BorderIcons == 0
expect MainForm.Position == "poScreenCenter"
expect Backend.FullScreen == 0
expect Backend.Bordered == 1
expect Backend.Centred == 1
expect Backend.ClientWidth == 800
expect Backend.ClientHeight == 600
expect FadeLevel == 0
tick 3
expect CurScreen == 1
expect-pixel 10 490 #B56529
key escape
tick 27
click 420 60
expect DXDraw.Initializations == 6
expect DXDraw.FullScreen == 0
expect DXDraw.SurfaceWidth == 640
expect DXDraw.SurfaceHeight == 480
expect MainForm.ClientWidth == 640
expect Backend.ClientWidth == 640
expect Backend.ClientHeight == 480
expect Backend.FullScreen == 0
tick 27
expect CurScreen == 0
expect FadeLevel == 250
# Back to full screen at the menu's size.
key alt+enter
expect DXDraw.FullScreen == 1
expect Backend.FullScreen == 1
expect DXDraw.SurfaceWidth == 640
