#pragma once

// The names of the geometric value types. Each family is one template over the scalar and the dimension: a plain name
// is 3D in double precision, "2D" marks the plane and a final "f" single precision. Widening is implicit and narrowing
// is explicit.

template <class T, int N>
struct NoxBasicVector;
using NoxMathVector = NoxBasicVector<double, 3>;
using NoxMathVectorf = NoxBasicVector<float, 3>;
using NoxMathVector2D = NoxBasicVector<double, 2>;
using NoxMathVector2Df = NoxBasicVector<float, 2>;

template <class T, int N>
struct NoxBasicDirection;
using NoxMathDirection = NoxBasicDirection<double, 3>;
using NoxMathDirectionf = NoxBasicDirection<float, 3>;
using NoxMathDirection2D = NoxBasicDirection<double, 2>;
using NoxMathDirection2Df = NoxBasicDirection<float, 2>;

template <class T, int N>
struct NoxBasicPoint;
using NoxMathPoint = NoxBasicPoint<double, 3>;
using NoxMathPointf = NoxBasicPoint<float, 3>;
using NoxMathPoint2D = NoxBasicPoint<double, 2>;
using NoxMathPoint2Df = NoxBasicPoint<float, 2>;

template <class T, int N>
class NoxBasicBox;
using NoxMathBox = NoxBasicBox<double, 3>;
using NoxMathBoxf = NoxBasicBox<float, 3>;
using NoxMathBox2D = NoxBasicBox<double, 2>;
using NoxMathBox2Df = NoxBasicBox<float, 2>;

template <class T, int N>
class NoxBasicMatrix;
using NoxMath3x3Matrix = NoxBasicMatrix<double, 3>;
using NoxMath3x3Matrixf = NoxBasicMatrix<float, 3>;
using NoxMath2x2Matrix = NoxBasicMatrix<double, 2>;
using NoxMath2x2Matrixf = NoxBasicMatrix<float, 2>;

template <class T, int N>
class NoxBasicTransformation;
using NoxMathTransformation = NoxBasicTransformation<double, 3>;
using NoxMathTransformationf = NoxBasicTransformation<float, 3>;
using NoxMathTransformation2D = NoxBasicTransformation<double, 2>;
using NoxMathTransformation2Df = NoxBasicTransformation<float, 2>;

template <int N>
class NoxBasicAxis;
using NoxMathAxis = NoxBasicAxis<3>;
using NoxMathAxis2D = NoxBasicAxis<2>;

class NoxMathLine;
class NoxMathPlane;
class Nox4x4Matrix;
