/*
 * Copies the fields of a JSON message into the tracker's screen, calibration result, state and one
 * long-lived frame. Reads leave their target alone when a field is absent or of the wrong kind, so
 * a partial message changes little else than what it carries. The screen size is read first,
 * because the gaze points of a frame in the same message are divided by it.
 */
#include "gaze/eye-tribe/tracker.h"

namespace koralu {
namespace {

void parse_point(const Json& json, auto& point) {
    json["x"].read(point.x);
    json["y"].read(point.y);
}

// Figures come in threes, such as "ad" for both eyes, "adl" and "adr".
template <class T> void parse_figures(const Json& json, const std::string& name, T& both, T& left, T& right) {
    json[name.c_str()].read(both);
    json[(name + "l").c_str()].read(left);
    json[(name + "r").c_str()].read(right);
}

std::optional<int> code_up_to(int last, const Json& json) {
    // A missing field leaves the -1, which the range check then refuses. With a `last` of 2, a 3
    // is refused too, so callers can cast the code to an enum without checking it again.
    int code = -1;
    json.read(code);
    return 0 <= code && code <= last ? std::optional(code) : std::nullopt;
}

void parse_calib_point_result(const Json& json, GazeCalibPointResult& point) {
    if (const auto code = code_up_to(2, json["state"]))
        point.state = GazeCalibPointState(*code);
    parse_point(json["cp"], point.cp);
    parse_point(json["mecp"], point.mecp);
    parse_figures(json["acd"], "ad", point.ad, point.adl, point.adr);
    parse_figures(json["mepix"], "mep", point.mep, point.mepl, point.mepr);
    parse_figures(json["asdp"], "asd", point.asd, point.asdl, point.asdr);
}

void parse_calib_result(const Json& json, GazeCalibResult& result) {
    json["result"].read(result.result);
    parse_figures(json, "deg", result.deg, result.degl, result.degr);
    const std::vector<Json> points = json["calibpoints"].elements();
    // Extra points are ignored, and a result without points empties the list. Entries that stay
    // keep their old values for fields that the message leaves out.
    result.calibpoints.resize(std::min(points.size(), GazeCalibResult::MAX_POINTS));
    for (std::size_t i = 0; i < result.calibpoints.size(); ++i)
        parse_calib_point_result(points[i], result.calibpoints[i]);
}

} // namespace

// The state comes last, because its listeners look at the rest.
void EyeTribeTracker::parse(const Json& values) {
    values["screenindex"].read(screen_index);
    values["screenresw"].read(screen_size.width);
    values["screenresh"].read(screen_size.height);
    if (const Json json = values["calibresult"]; json.is_object())
        parse_calib_result(json, calib_result);
    if (const Json json = values["frame"]; json.is_object())
        parse_frame(json);
    // Codes 0 to 4 become the states numbered 1 to 5; with another code, the state stays as it
    // was.
    if (const auto code = code_up_to(4, values["trackerstate"]))
        state = GazeTrackerState(*code + 1);
}

void EyeTribeTracker::parse_frame(const Json& json) {
    json["time"].read(sample_.time);
    json["fix"].read(sample_.fix);
    // The state is a set of bits: 7 sets gaze, eyes and presence, and clears fail and lost.
    if (const auto bits = code_up_to(INT_MAX, json["state"])) {
        sample_.tracking_gaze = *bits & 1;
        sample_.tracking_eyes = *bits & 2;
        sample_.tracking_presence = *bits & 4;
        sample_.tracking_fail = *bits & 8;
        sample_.tracking_lost = *bits & 16;
    }
    parse_point(json["raw"], sample_.raw);
    parse_point_norm(json["avg"], sample_.avg);
    // Without a gaze the server still sends a point, which would select the top left cell.
    if (!sample_.tracking_gaze)
        sample_.avg = NO_GAZE_POINT;
    parse_eye(json["lefteye"], sample_.lefteye);
    parse_eye(json["righteye"], sample_.righteye);
    publish(sample_);
}

void EyeTribeTracker::parse_eye(const Json& json, GazeEye& eye) const {
    parse_point(json["raw"], eye.raw);
    parse_point_norm(json["avg"], eye.avg);
    json["psize"].read(eye.psize);
    parse_point(json["pcenter"], eye.pcenter);
    // Both coordinates must be above 0. If the message has no centre, the one from an earlier
    // frame still decides.
    eye.found = eye.pcenter.x > 0 && eye.pcenter.y > 0;
}

void EyeTribeTracker::parse_point_norm(const Json& json, GazePointNorm& point) const {
    if (!json.is_object())
        return;
    // Starts afresh, so a point with only one coordinate does not borrow the other from the
    // previous frame.
    GazePoint pixels;
    parse_point(json, pixels);
    const auto [width, height] = screen_size;
    // On a screen 1920 wide, x 960 gives 0.5. Until the screen size is known there is nothing to
    // divide by, so the point counts as absent.
    point =
        width > 0 && height > 0 ? GazePointNorm{1.0 * pixels.x / width, 1.0 * pixels.y / height, true} : NO_GAZE_POINT;
}

} // namespace koralu
