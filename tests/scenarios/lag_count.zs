# LagCount: the milliseconds since the last tick over the interval (at least 1), and no tick
# before the interval has passed.
tick
frame 0
tick
expect DXTimer.LagCount == 1
frame 1
tick
expect DXTimer.LagCount == 1
frame 16
tick
expect DXTimer.LagCount == 16
set DXTimer.Interval 5
print DXTimer.Ticks
frame 4
tick
expect DXTimer.Ticks == 4
frame 1
tick
expect DXTimer.Ticks == 5
expect DXTimer.LagCount == 1
frame 9
tick
expect DXTimer.LagCount == 1
frame 10
tick
expect DXTimer.LagCount == 2
