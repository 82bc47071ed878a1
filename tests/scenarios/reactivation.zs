# Every activation of the main window reads the records file again.
expect RecordNames[1] == "Иван"
expect RecordScores[1] == 120
expect RecordScores[2] == 0
set RecordScores[1] 7
set RecordNames[1] "nobody"
tick 3
expect RecordScores[1] == 7
deactivate
tick
expect RecordScores[1] == 7
activate
expect RecordScores[1] == 120
expect RecordNames[1] == "Иван"
