# The multi-view wizard: the sample model of its previews, found on the path of "NoxGraphicPath", and the icons of
# the layouts of its Manual page.
LGRFileName = "MultiViewSample.lgr"
FourView = "I_FourView"
RightLeft = "I_RightLeft"
TopBottom = "I_TopBottom"
HoriTiling2View = "I_HoriTiling2View"
VertTiling2View = "I_VertTiling2View"
