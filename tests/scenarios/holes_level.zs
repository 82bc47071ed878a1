# Bullet holes go when a spawn begins a new level: in the same pass when the hole is younger than
# the target whose move spawned the wave, at its next move when it is older. A miss clears the
# flag, so a miss in the pass of such a spawn keeps the older holes and its own.
tick 27
click 400 152
tick 25
seed 5
tick
expect LevelChanged == 1
frame 20
# Seed 3 makes a miss without sparks, which keeps the sprites' places easy to follow.
click 200 150
seed 3
tick
expect Misses == 1
expect LevelChanged == 0
expect DXSpriteEngine.Count.TEff2Sprite == 0
expect DXSpriteEngine.Sprite[2].Class == "TMonoSprite"
expect DXSpriteEngine.Sprite[3].Class == "TEffSprite"
# Ten hits: the target escapes and its move spawns a wave at level 2; the hole moves after it in
# the same pass and goes at once.
set Hits 10
set DXSpriteEngine.Sprite[2].X 1000
tick
expect Escaped == 1
expect Level == 2
expect PrevLevel == 2
expect LevelChanged == 1
expect DXSpriteEngine.Count.TEffSprite == 0
expect DXSpriteEngine.Count.TMonoSprite == 1
# A hole older than the target that spawns: a wave at the same level keeps it...
click 200 150
seed 3
tick
expect DXSpriteEngine.Sprite[3].Class == "TEffSprite"
set DXSpriteEngine.Sprite[2].X 1000
tick
expect Level == 2
expect LevelChanged == 0
expect DXSpriteEngine.Count.TEffSprite == 1
expect DXSpriteEngine.Sprite[2].Class == "TEffSprite"
expect DXSpriteEngine.Sprite[3].Class == "TMonoSprite"
# ...and a new level takes it at its next move: still drawn in the tick of the spawn.
set Hits 20
set DXSpriteEngine.Sprite[3].X 1000
move 600 300
tick
expect Level == 3
expect LevelChanged == 1
expect DXSpriteEngine.Count.TEffSprite == 1
expect-pixel 200 150 #100810
tick
expect-pixel 200 150 #94C3DE
expect DXSpriteEngine.Count.TEffSprite == 0
# A miss in the pass of the spawn that raises the level clears the flag first: the older hole
# stays, and so does the new one.
click 200 150
seed 3
tick
set DXSpriteEngine.Sprite[2].X 1000
tick
expect DXSpriteEngine.Sprite[2].Class == "TEffSprite"
expect DXSpriteEngine.Sprite[3].Class == "TMonoSprite"
expect LevelChanged == 0
set Hits 35
set DXSpriteEngine.Sprite[3].X 1000
click 300 200
tick
expect Level == 4
expect Misses == 4
expect LevelChanged == 0
expect DXSpriteEngine.Count.TMonoSprite == 2
expect DXSpriteEngine.Count.TEffSprite == 2
tick 5
expect DXSpriteEngine.Count.TEffSprite == 2
expect Escaped == 5
