# A new game from the menu: the first wave comes in the first tick of play, after that tick's
# sprites were drawn, so it shows from the next tick on. One target of picture set 1, straight
# from one of the four sides.
tick 27
click 400 152
tick 25
expect CurScreen == 1
expect DXDraw.SurfaceWidth == 800
expect StartWave == 1
expect DXSpriteEngine.Count.TMonoSprite == 0
seed 5
tick
expect StartWave == 0
expect Level == 1
expect WaveSize == 1
expect DirCount == 4
expect KindCount == 1
expect WaveDone == 0
# The first game after start-up: the level changes from 0.
expect PrevLevel == 1
expect LevelChanged == 1
expect DXSpriteEngine.Count.TMonoSprite == 1
expect DXSpriteEngine.Sprite[2].Class == "TMonoSprite"
# From the left: 50 pixels out, not 70 as from the corners.
expect DXSpriteEngine.Sprite[2].Direction == 1
expect DXSpriteEngine.Sprite[2].X == -50
expect DXSpriteEngine.Sprite[2].Y == 24
expect DXSpriteEngine.Sprite[2].Depth == 2
expect DXSpriteEngine.Sprite[2].Kind == 1
expect DXSpriteEngine.Sprite[2].Hit == 0
expect DXSpriteEngine.Sprite[2].BreakTicks == 0
expect DXSpriteEngine.Sprite[2].BreakFrame == 1
expect DXSpriteEngine.Sprite[2].Picture == "m11"
expect DXSpriteEngine.Sprite[2].Width == 64
expect DXSpriteEngine.Sprite[2].Height == 64
expect DXSpriteEngine.Sprite[2].PixelExact == 0
expect DXSpriteEngine.DrawnCount == 1
# Its first move: 16 ms at level 1 is 0.8 pixels; it is drawn from now on.
tick
expect DXSpriteEngine.Sprite[2].X == -49.2
expect DXSpriteEngine.Sprite[2].Y == 24
expect DXSpriteEngine.Sprite[2].PixelExact == 1
expect DXSpriteEngine.DrawnCount == 2
expect DXSpriteEngine.Count.TMonoSprite == 1
# Behind the quit question the target stands still (after one more move in the tick of the key).
key escape
tick 4
expect CurScreen == 2
expect DXSpriteEngine.Sprite[2].X > -48.41
expect DXSpriteEngine.Sprite[2].X < -48.39
# "Yes": the target goes at its next move.
click 420 60
tick
expect DXSpriteEngine.Count.TMonoSprite == 0
expect CurScreen == 0
# A second game: its first wave keeps level 1, so the level does not change this time.
tick 26
click 400 152
tick 25
expect CurScreen == 1
tick
expect DXSpriteEngine.Count.TMonoSprite == 1
expect LevelChanged == 0
expect PrevLevel == 1
