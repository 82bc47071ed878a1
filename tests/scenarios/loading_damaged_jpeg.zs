# A level backdrop of random bytes behind a JPEG signature: an error that names the file, no crash.
expect MessageBox.Visible == 1
expect MessageBox.Text contains "bk3.jpg"
expect AssetsLoaded == 0
# Loaded so far: up to "bk2" (5 + 17 + 10 + 4).
expect Form2.Gauge1.Progress == 36
key enter
tick 3
expect Program.Ended == 0
