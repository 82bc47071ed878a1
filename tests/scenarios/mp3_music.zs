# With both music files present the WAVE file is used.
expect MusicOn == 1
expect Music.FileName contains "Zumbra3.wav"
