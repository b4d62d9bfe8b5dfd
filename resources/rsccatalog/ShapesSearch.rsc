Search.Package.1 = "ShapesPackage"
