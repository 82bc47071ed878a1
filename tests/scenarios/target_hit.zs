# A hit: the shot marks the oldest target it touches, counts, sounds and jolts. The target then
# breaks up over twelve moves while it keeps flying (frames 2, 3 and 4 from moves 3, 6 and 9),
# and the twelfth move finishes it and spawns the next wave at once.
tick 27
click 400 152
tick 25
expect CurScreen == 1
seed 5
tick
expect DXSpriteEngine.Sprite[2].Class == "TMonoSprite"
# Straight to the right, one pixel a tick: 20 ms a tick at level 1.
frame 20
set DXSpriteEngine.Sprite[2].Direction 1
set DXSpriteEngine.Sprite[2].X 368
set DXSpriteEngine.Sprite[2].Y 268
tick
expect DXSpriteEngine.Sprite[2].X == 369
expect DXSpriteEngine.Sprite[2].PixelExact == 1
# The shot flies where the cursor was last moved to, not where the press says.
move 390 310
press 10 10
expect DXSpriteEngine.Count.TShotSprite == 1
expect DXSpriteEngine.Sprite[3].X == 390
expect DXSpriteEngine.Sprite[3].Y == 310
expect DXSpriteEngine.Sprite[3].Width == 2
expect DXSpriteEngine.Sprite[3].Height == 2
expect DXSpriteEngine.Sprite[3].Depth == 0
expect DXSpriteEngine.Sprite[3].Picture == "pu"
expect Hits == 0
tick
expect Hits == 1
expect Misses == 0
expect Sound.snd.Plays == 1
expect Sound.snd2.Plays == 0
expect Effect.eff1.Starts == 1
expect DXSpriteEngine.Count.TShotSprite == 0
expect DXSpriteEngine.Count.TEffSprite == 0
expect DXSpriteEngine.Sprite[2].Hit == 1
# The target moved before the shot did: its break-up starts with its next move.
expect DXSpriteEngine.Sprite[2].BreakTicks == 0
expect DXSpriteEngine.Sprite[2].BreakFrame == 1
# Moves 1 and 2: the first picture.
tick
expect DXSpriteEngine.Sprite[2].BreakTicks == 1
expect DXSpriteEngine.Sprite[2].Picture == "m11"
tick
expect DXSpriteEngine.Sprite[2].BreakTicks == 2
expect DXSpriteEngine.Sprite[2].Picture == "m11"
# Move 3: frame 2.
tick
expect DXSpriteEngine.Sprite[2].BreakFrame == 2
expect DXSpriteEngine.Sprite[2].BreakTicks == 0
expect DXSpriteEngine.Sprite[2].Picture == "m12"
expect DXSpriteEngine.Sprite[2].X == 373
# Hit again while breaking up: it counts and sounds, the break-up goes on unchanged.
click 395 310
tick
expect Hits == 2
expect Sound.snd.Plays == 2
expect Effect.eff1.Starts == 2
expect Misses == 0
expect DXSpriteEngine.Sprite[2].BreakFrame == 2
expect DXSpriteEngine.Sprite[2].BreakTicks == 1
tick
expect DXSpriteEngine.Sprite[2].Picture == "m12"
# Moves 6 to 8: frame 3; 9 to 11: frame 4.
tick
expect DXSpriteEngine.Sprite[2].Picture == "m13"
tick 2
expect DXSpriteEngine.Sprite[2].Picture == "m13"
tick
expect DXSpriteEngine.Sprite[2].Picture == "m14"
tick 2
expect DXSpriteEngine.Sprite[2].Picture == "m14"
expect DXSpriteEngine.Sprite[2].Killed == 0
expect DXSpriteEngine.Sprite[2].X == 381
expect WaveDone == 0
expect DXSpriteEngine.Count.TMonoSprite == 1
# Move 12 finishes it. A shot of the same pass still finds it (the killed stay in the walk until
# they are removed), and the hit counts. The next wave comes in the same move.
click 413 310
seed 8
tick
expect Hits == 3
expect Misses == 0
expect DXSpriteEngine.Count.TShotSprite == 0
expect DXSpriteEngine.Count.TMonoSprite == 1
expect WaveDone == 0
expect Level == 1
expect LevelChanged == 0
expect DXSpriteEngine.Sprite[2].Hit == 0
expect DXSpriteEngine.Sprite[2].BreakFrame == 1
expect DXSpriteEngine.Sprite[2].PixelExact == 0
expect DXSpriteEngine.Sprite[2].Picture == "m11"
# The new target is drawn at its start in this same tick (from the bottom, under the panel); the
# finished one is gone before the drawing.
expect DXSpriteEngine.Sprite[2].Direction == 4
expect DXSpriteEngine.Sprite[2].X == 8
expect DXSpriteEngine.Sprite[2].Y == 530
expect DXSpriteEngine.LiveCount == 3
expect DXSpriteEngine.DrawnCount == 2
