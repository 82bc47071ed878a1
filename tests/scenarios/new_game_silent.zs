# Without music a new game starts silently, and without any message.
tick 27
set MusicOn 0
click 400 152
expect NextScreen == 1
expect Music.Plays == 0
tick 30
expect CurScreen == 1
expect Music.Plays == 0
expect MessageBox.Count == 0
