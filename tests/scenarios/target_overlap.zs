# Two targets on top of each other: the older one is drawn on top and is the one a shot hits.
# A shot touches only a moved target's drawn pixels, but a target that has not moved yet is hit
# anywhere in its box.
tick 27
click 400 152
tick 25
# 35 hits: level 4, two targets a wave.
set Hits 35
seed 5
tick
expect Level == 4
expect WaveSize == 2
expect DirCount == 8
expect KindCount == 2
expect DXSpriteEngine.Count.TMonoSprite == 2
# One pixel a tick to the right, both on the same spot: orange (older) over green.
frame 5
set DXSpriteEngine.Sprite[2].Direction 1
set DXSpriteEngine.Sprite[2].X 300
set DXSpriteEngine.Sprite[2].Y 200
set DXSpriteEngine.Sprite[2].Kind 2
set DXSpriteEngine.Sprite[3].Direction 1
set DXSpriteEngine.Sprite[3].X 300
set DXSpriteEngine.Sprite[3].Y 200
set DXSpriteEngine.Sprite[3].Kind 1
tick
expect DXSpriteEngine.Sprite[2].X == 301
expect DXSpriteEngine.Sprite[2].Picture == "m21"
expect DXSpriteEngine.Sprite[3].Picture == "m11"
expect-pixel 320 242 #FF9629
# Two clicks before the same tick: both hit the older target.
click 320 242
click 325 242
tick
expect Hits == 37
expect Misses == 0
expect Sound.snd.Plays == 2
expect DXSpriteEngine.Sprite[2].Hit == 1
expect DXSpriteEngine.Sprite[3].Hit == 0
# The other way round: green now older and on top.
set DXSpriteEngine.Sprite[2].Kind 1
set DXSpriteEngine.Sprite[3].Kind 2
tick
expect-pixel 320 242 #63C339
# Both targets leave the field in the same pass; the second escape finishes the wave, and the new
# wave is spawned in that move, before the shot's move, so the shot meets the new targets
# unmoved.
set DXSpriteEngine.Sprite[2].X 900
set DXSpriteEngine.Sprite[3].X 900
click 1 103
seed 7
tick
expect Escaped == 2
expect WaveDone == 0
expect DXSpriteEngine.Count.TMonoSprite == 2
expect DXSpriteEngine.Sprite[2].Direction == 1
expect DXSpriteEngine.Sprite[2].X == -50
expect DXSpriteEngine.Sprite[2].Y == 102
expect DXSpriteEngine.Sprite[2].PixelExact == 0
expect DXSpriteEngine.Sprite[2].Hit == 1
expect Hits == 38
expect Misses == 0
# Once it has moved, the same transparent corner of its box misses.
set DXSpriteEngine.Sprite[3].Direction 1
set DXSpriteEngine.Sprite[3].X 400
set DXSpriteEngine.Sprite[3].Y 300
tick
expect DXSpriteEngine.Sprite[3].X == 401
expect DXSpriteEngine.Sprite[3].PixelExact == 1
click 452 301
tick
expect Hits == 38
expect Misses == 1
expect DXSpriteEngine.Sprite[3].Hit == 0
expect DXSpriteEngine.Count.TEffSprite == 1
expect Sound.snd2.Plays == 1
# With the diagnostic overlay on, every target's move reports where it is, truncated toward zero,
# and its direction: the target that moves last in the pass is what stays.
set CheatMode 1
set DXSpriteEngine.Sprite[2].Direction 3
set DXSpriteEngine.Sprite[3].Y -20.5
tick
expect DebugX == 403
expect DebugY == -20
expect DebugDir == 1
