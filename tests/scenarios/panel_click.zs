# A click on the panel under the field is a shot like any other: with no zumbra under the cursor
# it is a miss, costs a point and leaves its bullet hole there.
tick 27
click 400 152
tick 25
expect CurScreen == 1
move 400 560
click 400 560
seed 1
tick
expect Misses == 1
expect Hits == 0
expect Sound.snd2.Plays == 1
expect DXSpriteEngine.Count.TEffSprite == 1
move 60 530
click 60 530
tick
expect Misses == 2
expect Hits == 0
