# A normal start: the loading runs once behind its window, leaves every picture in its state,
# creates the two backdrops and opens the music, and the first tick draws the menu backdrop only.
expect AssetsLoaded == 1
expect Form2.Gauge1.Progress == 100
expect Form2.Label2.Caption == "Спрайты"
expect Form2.Visible == 0
expect MainForm.Left == 0
expect MainForm.Top == 0
expect MessageBox.Count == 0
expect CurScreen == 0
expect NextScreen == 0
expect FadeRising == 0
# The display came up after the loading and set the fade level to 0.
expect FadeLevel == 0
expect DXSpriteEngine.LiveCount == 2
expect DXSpriteEngine.Sprite[0].Class == "TMenuSprite"
expect DXSpriteEngine.Sprite[1].Class == "TFonSprite"
expect DXSpriteEngine.Sprite[0].Depth == -5
expect DXSpriteEngine.Sprite[1].Depth == -5
expect DXSpriteEngine.Sprite[0].Width == 640
expect DXSpriteEngine.Sprite[1].Width == 800
expect DXSpriteEngine.Sprite[1].Height == 600
expect MusicOn == 1
expect Music.State == "open"
expect Music.FileName contains "Zumbra3.wav"
tick
expect DXSpriteEngine.DrawnCount == 1
expect DXSpriteEngine.Sprite[0].Visible == 1
expect DXSpriteEngine.Sprite[1].Visible == 0
# Transparency after loading: opaque JPEGs, white keys, and the never-loaded items as declared.
expect ImageList.panel.Transparent == 0
expect ImageList.yn.Transparent == 0
expect ImageList.teaser.Transparent == 0
expect ImageList.background.Transparent == 0
expect ImageList.p1.TransparentColor == 16777215
expect ImageList.mouse.TransparentColor == 16777215
expect ImageList.mouse.Width == 32
expect ImageList.m34.TransparentColor == 16777215
expect ImageList.bk1.Transparent == 1
expect ImageList.bk1.TransparentColor == 0
expect ImageList.d3.TransparentColor == 16777215
expect ImageList.d4.TransparentColor == 0
expect ImageList.m41.Width == 0
expect ImageList.m41.Height == 0
expect ImageList.bk11.Width == 0
expect ImageList.GOV.Width == 320
# Later activations read the records again but never load twice.
deactivate
activate
tick
expect DXSpriteEngine.LiveCount == 2
expect Form2.Gauge1.Progress == 100
