# The music: opened at loading, played from the new-game click, kept through the quit question,
# started again when it reaches its end during the game, stopped by the first tick outside play.
expect Music.State == "open"
tick 30
expect Music.State == "open"
click 400 150
expect Music.State == "playing"
expect Music.Plays == 1
tick 30
expect CurScreen == 1
key escape
tick 3
expect CurScreen == 2
expect Music.State == "playing"
# The piece ends during the question: it starts again from the beginning.
music-end
expect Music.State == "playing"
expect Music.Plays == 2
# "No": back to play, the music goes on without a restart.
click 550 60
tick 30
expect CurScreen == 1
expect Music.State == "playing"
expect Music.Plays == 2
# "Yes": the next tick stops it.
key escape
tick 3
click 420 60
expect Music.State == "playing"
tick
expect Music.State == "stopped"
# Its end after the game starts nothing.
music-end
expect Music.State == "stopped"
expect Music.Plays == 2
