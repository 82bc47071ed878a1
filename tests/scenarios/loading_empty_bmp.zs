# An empty cross-hair picture: an error naming the file, the loading stopped after "mouse".
expect MessageBox.Visible == 1
expect MessageBox.Text contains "mouse2.bmp"
expect Form2.Gauge1.Progress == 18
expect AssetsLoaded == 0
close
expect MessageBox.Visible == 0
