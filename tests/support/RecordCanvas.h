// What the plain tests of the solids' pictures and panels share: a canvas
// that keeps only its record, lookups in that record, and a search for the
// least value of a length by sampling.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene/SpacePoint.h"
#include "toolkit/Canvas.h"

namespace testing_support {

// A canvas of 680 x 500 pixels that keeps only its record; its letters are
// 0.6 em wide, its ascent one point for each point of size.
class RecordCanvas : public toolkit::Canvas {
  public:
    double textAscent(const std::string& fontName, double fontSize) const override;
    double textWidth(const std::string& text, const std::string& fontName,
                     double fontSize) const override;

  protected:
    toolkit::DeviceRect interior() const override { return {0, 0, 680, 500}; }
    void fillBackground(toolkit::Rgb) override {}
    void strokeLines(const std::vector<toolkit::DeviceLine>&, toolkit::Rgb, int,
                     toolkit::PenStyle) override {}
    void fillDot(toolkit::DevicePoint, int, toolkit::Rgb) override {}
    void paintText(toolkit::DevicePoint, const std::string&, const std::string&, double,
                   toolkit::Rgb) override {}
};

// The record's lines between two user points, either way round, to 1e-4.
std::vector<const toolkit::CanvasOp*> LinesBetween(const toolkit::Canvas& canvas,
                                                   toolkit::UserPoint a, toolkit::UserPoint b);

// The distance between two points of the scene, and the point a share of
// the way from one to the other.
double Distance(scene::SpacePoint a, scene::SpacePoint b);
scene::SpacePoint Between(scene::SpacePoint a, scene::SpacePoint b, double share);

// The least of f over [from, to], sampled at 20,000 equal steps, and where
// it was found.
double LeastBySampling(const std::function<double(double)>& f, double from, double to, double& at);

// The least of f over [0, 1] where it falls and then rises, closed in on by
// thirds to the last digits, and where it was found.
double LeastByThirds(const std::function<double(double)>& f, double& at);

}  // namespace testing_support
