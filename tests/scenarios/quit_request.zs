# A request to end the program from outside (SIGTERM, a logout) while the name entry is open ends
# it at once: no second request is needed, and the result is saved under the name as typed, as
# Enter would save it, rather than lost with the session.
tick 30
click 400 150
tick 30
set Hits 40
set Misses 0
set NextScreen 15
tick 2
expect Form1.Visible == 1
type "Вася"
quit
expect Program.Ended == 1
expect Program.ExitCode == 0
expect Form1.NewPlace == 4
