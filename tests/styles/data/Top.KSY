; Vantrell    ElevationFlagStyle Definition
; -----------------------------------------------------
; ElevationFlag Style Name : Top


[HEADER]
Name=Top
Version=Trabex-2026
Revision=1.01


[GENERAL]
Name=Top
FileName=Top.KSY
Bitmap=
DimensionSystem=0
[DISPLAY]
Layout=2
SignSize=5
TextSize=2.5
Accuracy=3
PreDecimals=1
LineColor=-1
TextColor=3
UseFlagBlock=False
LeaderLine=True
Dynamic=False
DownSide=True
ThousendPoint=False
[STRINGS]
TextStyle=ISO
FlagBlock=
FormatString=+0.000
Note1=TOS
Note2=
