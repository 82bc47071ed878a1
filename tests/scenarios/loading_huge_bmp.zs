# A target picture whose header claims 30000 x 30000: refused before any pixel is read.
expect MessageBox.Visible == 1
expect MessageBox.Text contains "zumbra22.bmp"
expect AssetsLoaded == 0
key enter
expect Program.Ended == 0
