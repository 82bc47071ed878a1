# The main window's caption follows the application's focus, and the frame timer keeps firing
# while the program is in the background.
expect MainForm.Caption == "Zumbra3!"
tick 10
expect DXDraw.Initialized == 1
deactivate
expect MainForm.Caption == "Zumbra3! [Пауза]"
print DXTimer.Ticks
tick 5
expect DXTimer.Ticks == 15
activate
expect MainForm.Caption == "Zumbra3!"
