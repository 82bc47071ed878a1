# Escapes: a target more than 100 pixels beyond an edge has got away. The tenth escape asks for
# the game-over screen, which comes in the same tick without a fade; escapes later in the same
# pass still count, and the targets still flying go at their next move.
tick 27
click 400 152
tick 25
# Level 4: two targets a wave.
set Hits 35
seed 5
tick
expect WaveSize == 2
# No points, so the game-over screen has no record to enter.
set Hits 0
set Escaped 9
# One pixel a tick: 5 ms at level 4. One target to the right, one up, each a pixel short of
# escaping after the next move.
frame 5
set DXSpriteEngine.Sprite[2].Direction 1
set DXSpriteEngine.Sprite[2].X 899
set DXSpriteEngine.Sprite[2].Y 200
set DXSpriteEngine.Sprite[3].Direction 4
set DXSpriteEngine.Sprite[3].X 300
set DXSpriteEngine.Sprite[3].Y -99
move 400 300
tick
expect DXSpriteEngine.Sprite[2].X == 900
expect DXSpriteEngine.Sprite[3].Y == -100
expect Escaped == 9
expect WaveDone == 0
expect NextScreen == 1
expect DXSpriteEngine.Count.TMonoSprite == 2
# Both get away in one pass: the first is the tenth escape, the second still counts. The second
# finishes the wave, so a new one comes at once.
seed 4
tick
expect Escaped == 11
expect WaveDone == 0
expect NextScreen == 15
expect CurScreen == 15
expect FadeRising == 0
expect FadeLevel == 0
expect MouseX == 400
expect MouseY == 300
expect Level == 1
expect DXSpriteEngine.Count.TMonoSprite == 1
# That tick still drew the play screen: the cross-hair and the read-out.
expect-pixel 400 278 #FF3839
# The new target goes at its first move.
tick
expect DXSpriteEngine.Count.TMonoSprite == 0
expect Escaped == 11
# The game-over screen has no panel and no read-out.
expect-pixel 68 548 #000000
expect-pixel 720 541 #000000
