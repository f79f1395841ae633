#pragma once

#include <QPoint>

#include "KelvarnGlobal.h"
#include "model/Geometry.h"

// Orthographic camera of the 3-D building view: an eye looking at a
// reference point with an up vector, a view rectangle in model millimetres
// and near and far planes; mouse rotation, zoom at the cursor, panning and
// ten preset directions. Window positions are pixels from the top-left
// corner. The view writes the public fields directly.
class KELVARN_API ZorlGlCamera
{
public:
    // Preset directions of setViewType.
    enum ViewType : int
    {
        ViewSouth = 0,
        ViewNorth = 1,
        ViewTop = 2,
        ViewBottom = 3,
        ViewEast = 4,
        ViewWest = 5,
        ViewSouthWest = 6,
        ViewSouthEast = 7,
        ViewNorthEast = 8,
        ViewNorthWest = 9,
    };

    // Auxiliary vector, eye, reference and up all zero; the rest waits for init.
    ZorlGlCamera();
    virtual ~ZorlGlCamera();

    // Eye (0, 0, 10000) looking at (0, 0, -10000), up (0, 1, 0), far 100000,
    // near -10001, view 2000 x 2000 mm, view type 0, screen 400 x 400.
    void init();

    SPoint getEyePosition() const { return m_Eye; }
    // The view rectangle about the eye's x and y.
    void getCoordinateBound(double& left, double& right, double& bottom, double& top) const;
    // The model x and y under a window position, measured about the eye.
    void getCoordinate(double& x, double& y, const QPoint& p) const;
    // Model length of two pixels.
    double getPelsDistance() const;

    // Projection and model view for drawing: an orthographic view of the
    // view rectangle, then the look from eye to reference.
    void projection();
    // The same with the explicit bounds, turned about the rotation centre
    // by the view type's rotations; the projection is kept.
    void viewFromCamera();
    // The explicit bounds seen from the light position towards the origin;
    // both matrices are kept.
    void viewFromLight(const float* lightPosition);
    // Selection mode over the whole explicit view box.
    void setSelection(int x, int y);

    // View width and height multiplied by the factor.
    void zoom(double factor);
    // The same, keeping the model point under the cursor where it is.
    void zoom(double factor, const QPoint& cursor);
    // Orbits eye, reference and up by the angle (radians) for one mouse move.
    void rotate(double angle, const QPoint& from, const QPoint& to);
    // Pans by fractions of the view width and height.
    void moveView(double fx, double fy);

    // Sets the viewport; stores nothing.
    void setScreen(int width, int height);
    // The window size in pixels as the camera uses it for the mouse.
    void setScreenSize(double width, double height);
    void setEye(double x, double y, double z) { m_Eye = SPoint(x, y, z); }
    void setRef(double x, double y, double z) { m_Ref = SPoint(x, y, z); }
    void setVecUp(double x, double y, double z) { m_VecUp = SVector(x, y, z); }
    // Stores the rectangle, then widens it (wide screen) or heightens it to
    // the screen's proportions.
    void setViewRect(double width, double height);
    void getViewRect(double& width, double& height) const;
    // Fits the box: near and far widened to its largest side, the view
    // rectangle to that side, the reference to its middle (the eye moves
    // with it).
    void zoomAll(double x0, double y0, double z0, double x1, double y1, double z1);
    // One of the ten preset directions at the distance of eye and reference
    // (at most 10000, 50 when they coincide).
    void setViewType(int type);

    SMaterix m_LightProjection;
    SMaterix m_LightModelView;
    SMaterix m_CameraProjection;
    SMaterix m_Spare;
    // Zero, and changed by no operation.
    SVector m_Vector;
    SPoint m_Eye;
    SPoint m_Ref;
    SVector m_VecUp;
    double m_Far = 0.0;
    double m_Near = 0.0;
    double m_ViewWidth = 0.0;  // mm
    double m_ViewHeight = 0.0; // mm
    double m_Right = 0.0;
    double m_Left = 0.0;
    double m_Top = 0.0;
    double m_Bottom = 0.0;
    int m_ViewType = 0;
    SPoint m_RotateCenter;
    double m_ScreenWidth = 0.0;  // px
    double m_ScreenHeight = 0.0; // px

protected:
    // The world's vertical made perpendicular to the line of sight, of unit
    // length.
    void upDate_upVec();
};
