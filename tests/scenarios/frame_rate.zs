# The measured frame rate follows the virtual frame period: frames times 1000 over the
# milliseconds of the measurement, rounded half to even.
expect DXTimer.MeasuredFrameRate == 0
frame 40
tick 25
expect DXTimer.MeasuredFrameRate == 25
frame 10
tick 100
expect DXTimer.MeasuredFrameRate == 100
# 16 ms frames: the first measurement after a second takes 63 frames in 1008 ms, 62.5 a
# second, which rounds to the even 62.
frame 16
tick 63
expect DXTimer.MeasuredFrameRate == 62
