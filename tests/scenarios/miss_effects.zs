# A miss costs a point, sounds and jolts, and leaves a bullet hole and up to nine sparks a quarter
# of the cross-hair (48 x 48) up and to the left of where the cursor is when the shot moves.
tick 27
click 400 152
tick 25
expect CurScreen == 1
# Before any mouse move the cursor is parked at -100,-100: a press fires there, and misses.
expect MouseX == -100
press 400 300
expect DXSpriteEngine.Sprite[2].X == -100
expect DXSpriteEngine.Sprite[2].Y == -100
seed 1
tick
expect Misses == 1
expect Sound.snd2.Plays == 1
expect Sound.snd.Plays == 0
expect Effect.eff1.Starts == 1
expect DXSpriteEngine.Sprite[2].Class == "TEffSprite"
expect DXSpriteEngine.Sprite[2].X == -112
expect DXSpriteEngine.Sprite[2].Y == -112
expect DXSpriteEngine.Count.TEff2Sprite > 0
# Its sparks start left of the surface and go at their first move. The first wave, spawned after
# the miss in the same tick, began a new level (from 0 to 1): so the hole goes too.
expect LevelChanged == 1
tick
expect DXSpriteEngine.Count.TEff2Sprite == 0
expect DXSpriteEngine.Count.TEffSprite == 0
expect DXSpriteEngine.Sprite[2].Class == "TMonoSprite"
# The hole goes where the cursor is when the shot moves, not where it was clicked.
click 200 150
move 260 170
seed 21
tick
expect Misses == 2
expect Hits == 0
expect LevelChanged == 0
expect Sound.snd2.Plays == 2
expect DXSpriteEngine.Count.TShotSprite == 0
expect DXSpriteEngine.Count.TEffSprite == 1
expect DXSpriteEngine.Count.TEff2Sprite == 7
expect DXSpriteEngine.Sprite[3].Class == "TEffSprite"
expect DXSpriteEngine.Sprite[3].X == 248
expect DXSpriteEngine.Sprite[3].Y == 158
expect DXSpriteEngine.Sprite[3].HoleKind == 1
expect DXSpriteEngine.Sprite[3].Picture == "d1"
expect DXSpriteEngine.Sprite[3].Width == 24
expect DXSpriteEngine.Sprite[3].Height == 24
expect DXSpriteEngine.Sprite[3].Depth == 0
# A new spark: the shot picture's box, at its launch point, not yet flying.
expect DXSpriteEngine.Sprite[4].Class == "TEff2Sprite"
expect DXSpriteEngine.Sprite[4].Angle == 28
expect DXSpriteEngine.Sprite[4].Speed == 33
expect DXSpriteEngine.Sprite[4].SparkKind == 4
expect DXSpriteEngine.Sprite[4].FlightTime == 0
expect DXSpriteEngine.Sprite[4].FrameTicks == 0
expect DXSpriteEngine.Sprite[4].OriginX == 248
expect DXSpriteEngine.Sprite[4].OriginY == 158
expect DXSpriteEngine.Sprite[4].X == 248
expect DXSpriteEngine.Sprite[4].Y == 158
expect DXSpriteEngine.Sprite[4].Picture == "pu"
expect DXSpriteEngine.Sprite[4].Width == 4
expect DXSpriteEngine.Sprite[4].Height == 4
expect DXSpriteEngine.Sprite[4].Depth == 0
# The hole is drawn beneath the cross-hair's ring: its dark centre shows inside it.
expect-pixel 260 170 != #84D3F7
# Flights, at half a unit of flight time per move (50 ms): the first spark falls straight down
# at speed 0; the second goes straight up from near the top edge and is not removed above it;
# the third goes left from the left edge and is removed at once.
frame 50
set DXSpriteEngine.Sprite[4].Speed 0
set DXSpriteEngine.Sprite[5].Angle 45
set DXSpriteEngine.Sprite[5].Speed 49
set DXSpriteEngine.Sprite[5].OriginY 10
set DXSpriteEngine.Sprite[6].Angle 90
set DXSpriteEngine.Sprite[6].Speed 10
set DXSpriteEngine.Sprite[6].OriginX 0
tick
expect DXSpriteEngine.Count.TEff2Sprite == 6
expect DXSpriteEngine.Sprite[4].FlightTime == 0.5
expect DXSpriteEngine.Sprite[4].X == 248
expect DXSpriteEngine.Sprite[4].Y == 159.25
expect DXSpriteEngine.Sprite[4].Picture == "s4"
expect DXSpriteEngine.Sprite[4].FrameTicks == 1
expect DXSpriteEngine.Sprite[5].Y < -12
tick
expect DXSpriteEngine.Sprite[4].Y == 163
expect DXSpriteEngine.Sprite[5].Class == "TEff2Sprite"
expect DXSpriteEngine.Sprite[5].Y < -33
expect DXSpriteEngine.Sprite[5].X > 247.99
expect DXSpriteEngine.Sprite[5].X < 248.01
# Every tenth move a spark picks one of its five pictures again (the first spark draws first).
set DXSpriteEngine.Sprite[4].SparkKind 1
tick 7
expect DXSpriteEngine.Sprite[4].FrameTicks == 9
expect DXSpriteEngine.Sprite[4].Picture == "s1"
seed 1
tick
expect DXSpriteEngine.Sprite[4].FrameTicks == 0
expect DXSpriteEngine.Sprite[4].SparkKind == 3
expect DXSpriteEngine.Sprite[4].Picture == "s3"
expect DXSpriteEngine.Sprite[4].Y == 283
# A spark that falls out at the bottom goes.
tick 8
expect DXSpriteEngine.Sprite[4].Y == 563
expect DXSpriteEngine.Count.TEff2Sprite == 5
# The one above the top edge is still there, and on its way back down.
expect DXSpriteEngine.Sprite[5].Y == -26
tick
expect DXSpriteEngine.Count.TEff2Sprite == 4
expect DXSpriteEngine.Sprite[4].Speed == 49
expect DXSpriteEngine.Sprite[4].Y == -4.25
# The holes stay behind the quit question; the sparks fly on, slowly now.
frame 1
move 300 300
key escape
tick 5
expect CurScreen == 2
expect DXSpriteEngine.Count.TEffSprite == 1
expect DXSpriteEngine.Count.TEff2Sprite == 4
expect DXSpriteEngine.Count.TMonoSprite == 1
# "Yes": the target goes at its next move, the hole once the screen has left play and the
# question; the sparks fly on over the menu until they fall out.
click 420 60
expect NextScreen == 0
tick
expect CurScreen == 0
expect DXSpriteEngine.Count.TMonoSprite == 0
expect DXSpriteEngine.Count.TEffSprite == 1
tick
expect DXSpriteEngine.Count.TEffSprite == 0
# The display is 640x480 again: the sparks lower than 480 have gone; the one that went up is
# still there, drawn over the menu.
expect DXSpriteEngine.Count.TEff2Sprite == 1
expect DXSpriteEngine.Sprite[2].Class == "TEff2Sprite"
expect DXSpriteEngine.DrawnCount == 2
