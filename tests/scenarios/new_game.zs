# Menu item 1: a new game. The click sets the new-game values and starts the music; the menu
# fades out, and in the tick whose fade reaches 0 the display switches to 800x600 and play
# becomes current. The level then stays at 0.
tick 27
set Hits 5
set Misses 3
set Escaped 4
set Level 7
set WaveSize 3
set KindCount 3
set DirCount 8
set StartWave 0
set CheatMode 2
set Cheated 1
set PrevLevel 6
set WaveDone 2
set LevelChanged 1
expect MusicOn == 1
expect Music.Plays == 0
click 400 152
expect ClickItem == 1
expect NextScreen == 1
expect FadeRising == 0
expect MouseX == -100
expect MouseY == -100
expect WaveSize == 1
expect Hits == 0
expect Escaped == 0
expect Misses == 0
expect Level == 1
expect StartWave == 1
expect KindCount == 1
expect DirCount == 4
expect ModeSwitchArmed == 1
expect CheatMode == 0
expect Cheated == 0
expect Music.Plays == 1
expect Music.State == "playing"
# What a new game does not touch.
expect PrevLevel == 6
expect WaveDone == 2
expect LevelChanged == 1
# The pointer fades out with the menu.
move 100 100
tick
expect-pixel 106 112 #FFD339
tick
expect-pixel 106 112 != #FFD339
expect-pixel 106 112 != #42247B
tick 22
expect FadeLevel == 10
expect CurScreen == 0
expect DXDraw.SurfaceWidth == 640
expect DXDraw.Initializations == 1
tick
expect CurScreen == 1
expect FadeLevel == 0
expect ModeSwitchArmed == 0
expect WasWindowed == 0
expect DXDraw.Initializations == 2
expect DXDraw.FullScreen == 1
expect DXDraw.SurfaceWidth == 800
expect DXDraw.SurfaceHeight == 600
expect DXDraw.Display.Width == 800
expect DXDraw.Display.Height == 600
expect MainForm.ClientWidth == 800
expect MainForm.ClientHeight == 600
expect MainForm.BorderStyle == "bsNone"
expect DXDraw.Cursor == -1
expect Backend.FullScreen == 1
expect Backend.ClientWidth == 800
expect Backend.ClientHeight == 600
expect DXTimer.Enabled == 1
# Play: the level backdrop, the panel at y 480 and the cross-hair centred on the mouse; no
# pointer. The level stays at 0 and play stays current.
move 400 300
tick 3
expect CurScreen == 1
expect FadeLevel == 0
expect DXSpriteEngine.Sprite[0].Visible == 0
expect DXSpriteEngine.Sprite[1].Visible == 1
expect-pixel 10 490 #B56529
expect-pixel 400 540 #FFEFCE
expect-pixel 400 278 #FF3839
expect-pixel 400 300 #FFE34A
move 100 100
tick
expect-pixel 106 112 != #FFD339
expect-pixel 100 78 #FF3839
expect DXDraw.Initializations == 2
expect Music.State == "playing"
