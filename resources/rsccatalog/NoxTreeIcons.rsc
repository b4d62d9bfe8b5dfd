# The icons of tree nodes. Each is a tile of the colour given.
I_RedTest = "220,50,50"
I_ToolsOptions = "120,200,140"
