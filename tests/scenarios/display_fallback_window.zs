# In a window, a size switch passes through full screen; when that cannot be had, the window
# still ends at the new size.
tick 27
key alt+enter
expect DXDraw.FullScreen == 0
set Backend.RefuseFullScreen 1
tick 26
click 400 152
tick 25
expect MessageBox.Text == "Display mode cannot be changed (800x600 16bit)"
expect WasWindowed == 1
expect DXDraw.FullScreen == 0
expect DXDraw.SurfaceWidth == 800
expect DXDraw.SurfaceHeight == 600
expect Backend.ClientWidth == 800
expect Backend.ClientHeight == 600
key enter
tick 2
expect CurScreen == 1
expect MessageBox.Count == 1
