# A loading that stopped at a missing picture, retried once the file is back: the pictures that
# load while the display is already up show at once. The menu reveals itself with its backdrop
# and items, not in black.
expect MessageBox.Visible == 1
expect MessageBox.Text contains "au.bmp"
key enter
tick 5
copy "removed\data\menu\au.bmp" "data\menu\au.bmp"
deactivate
activate
expect AssetsLoaded == 1
expect DXDraw.Initialized == 1
tick 60
expect FadeLevel == 250
expect-pixel 320 20 != #000000
expect-pixel 560 352 != #000000
