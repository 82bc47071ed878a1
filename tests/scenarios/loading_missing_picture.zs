# A picture that cannot be opened stops the loading at that file: the error box names it, the
# gauge stands where the loading stopped, and the main window stays out of sight. The next
# activation runs the whole loading again; once the file is back, it completes.
expect MessageBox.Visible == 1
expect MessageBox.Text contains "data\menu\au.bmp"
expect Form2.Gauge1.Progress == 12
expect Form2.Visible == 1
expect AssetsLoaded == 0
expect MainForm.Left == -1000
key enter
expect MessageBox.Visible == 0
# Closing the box hands the focus back to the loading window: no new loading by itself.
expect MessageBox.Count == 1
tick 5
expect AssetsLoaded == 0
expect DXSpriteEngine.LiveCount == 0
# The player comes back to the program: the loading runs again from the intro picture on
# (five for its start, seven for the six pictures before "au") and stops at the same file.
deactivate
activate
expect MessageBox.Count == 2
expect MessageBox.Text contains "au.bmp"
expect Form2.Gauge1.Progress == 24
key enter
copy "removed\data\menu\au.bmp" "data\menu\au.bmp"
deactivate
activate
expect MessageBox.Count == 2
expect AssetsLoaded == 1
expect Form2.Gauge1.Progress == 100
expect Form2.Visible == 0
expect MainForm.Left == 0
expect DXSpriteEngine.LiveCount == 2
tick
expect DXSpriteEngine.DrawnCount == 1
