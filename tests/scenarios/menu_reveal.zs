# Start-up: the display has just come up at level 0 with the menu asked for. The first tick makes
# the menu current and starts the rise; item n shows from level 50 * n, so the items appear top
# down, one every five ticks, and item 5 only at the full level of 250.
expect DXDraw.Initialized == 1
expect DXDraw.FullScreen == 1
expect DXDraw.SurfaceWidth == 640
expect DXDraw.SurfaceHeight == 480
expect FadeLevel == 0
expect FadeRising == 0
tick
expect CurScreen == 0
expect NextScreen == 0
expect FadeRising == 1
expect FadeLevel == 0
# Ticks 2 to 6 draw at levels 0 to 40: no item yet.
tick 5
expect FadeLevel == 50
expect-pixel 560 152 != #5ABA31
# Tick 7 draws at 50: item 1 (green), not item 2 (orange).
tick
expect-pixel 560 152 #5ABA31
expect-pixel 560 202 != #F7B629
tick 4
expect-pixel 560 202 != #F7B629
tick
expect-pixel 560 202 #F7B629
expect-pixel 560 252 != #39B2DE
tick 5
expect-pixel 560 252 #39B2DE
expect-pixel 560 302 != #9C65DE
tick 5
expect-pixel 560 302 #9C65DE
expect-pixel 560 352 != #E75552
# After tick 26 the level is full; item 5 (red) is first drawn in tick 27.
tick 4
expect FadeLevel == 250
expect-pixel 560 352 != #E75552
tick
expect-pixel 560 352 #E75552
expect FadeLevel == 250
tick 10
expect FadeLevel == 250
expect FadeRising == 1
expect CurScreen == 0
# Before any mouse move the pointer sits at 0, 0; at the full level it is drawn as it is.
expect MouseX == 0
expect MouseY == 0
expect-pixel 6 12 #FFD339
