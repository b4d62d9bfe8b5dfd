# The icons of the sample workbench's command headers.
ShapesHeader.NoxApfCenterGraphOnPSOHdr.Icon = "I_CenterGraph"
ShapesHeader.ReframeOnHSO.Icon = "I_ReframeOn"
ShapesHeader.NoxAfrReframeOnPSOHdr.Icon = "I_ReframeOn"
