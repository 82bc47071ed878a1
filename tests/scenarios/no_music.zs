# Without a music file the game runs silently: no player is ever asked for anything.
expect MusicOn == 0
expect Music.State == "none"
tick 30
click 400 150
tick 40
expect CurScreen == 1
expect Music.State == "none"
expect MessageBox.Count == 0
