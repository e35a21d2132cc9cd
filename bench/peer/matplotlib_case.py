#!/usr/bin/env python3
# Peer benchmark: one "Compute" of variant 1 done the way an engineer would script it
# with numpy and matplotlib, for comparison with bench_compute / bench_window.
#
# Variant 1: f = 100 MHz, r = 100 km, z0 = 10 km, h = 50 m, NF = 8 Fresnel zones.
# One case = compute the zone radii, the longitudinal section, the cross-section and the
# attenuation-factor curve, draw the three charts (608x300 px across the top, two
# 300x300 px below, 21 + 21 + 4 lines, at 100 dpi) and save the figure as PNG into an
# in-memory buffer (the counterpart of the window's repaint). The figure is built anew
# for every case, as a plain script does.
#
# After one untimed warm-up the script times --repeat cases (default 50) with
# time.perf_counter and prints the median and the minimum per case in milliseconds.
#
# Run:    python3 bench/peer/matplotlib_case.py [--repeat N] [--png FILE]
# Needs:  Debian packages python3-numpy python3-matplotlib (Agg backend, no display).
#         If python3 on PATH is not the system interpreter, run /usr/bin/python3.

import argparse
import io
import statistics
import time

import matplotlib

matplotlib.use("Agg")

import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

# Variant 1.
F_MHZ = 100.0
R_KM = 100.0
Z0_KM = 10.0
H_M = 50.0
NF = 8

DPI = 100
SERIES_PER_SECTION = 21  # the section charts keep 21 series; 2*NF+1 of them hold points
MARKER_COUNT = 10        # markers of the current case, clearances h, h-5, ..., h-45 m
CLEARANCE_STEP = 5.0     # m
CURVE_POINTS = 300

# Zone colours 1..8, zones 9 and 10 start again at the first.
ZONE_COLOURS = ["red", "blue", "green", "purple", "yellow", "maroon", "lime", "teal"]

# Chart boxes in pixels (left, top, width, height) inside a 608x604 px figure, the same
# arrangement as the window's charts.
FIG_W, FIG_H = 608, 604
BOX_LONGITUDINAL = (0, 0, 608, 300)
BOX_CROSS = (0, 304, 300, 300)
BOX_ATTENUATION = (308, 304, 300, 300)
# Room inside each box for the title, tick labels and axis labels, px.
MARGIN_LEFT, MARGIN_RIGHT, MARGIN_TOP, MARGIN_BOTTOM = 58, 10, 24, 40


def fresnel_cs(x):
    """Fresnel integrals C(x), S(x) from the rational approximations of f and g."""
    ax = np.abs(x)
    f = (1.0 + 0.926 * ax) / (2.0 + 1.792 * ax + 3.104 * ax**2)
    g = 1.0 / (2.0 + 4.142 * ax + 3.492 * ax**2 + 6.67 * ax**3)
    th = 0.5 * np.pi * ax**2
    sin_th, cos_th = np.sin(th), np.cos(th)
    c = 0.5 + f * sin_th - g * cos_th
    s = 0.5 - f * cos_th - g * sin_th
    sign = np.sign(x)  # C and S are odd; both are 0 at x = 0
    return sign * c, sign * s


def attenuation_factor(v):
    """Knife-edge attenuation factor F(v) over the reduced clearance v."""
    c, s = fresnel_cs(v)
    return np.sqrt(((0.5 - c) ** 2 + (0.5 - s) ** 2) / 2.0)


def compute(f_mhz, r_km, z0_km, h, nf):
    lam = 300.0 / f_mhz                     # m
    k = 2.0 * np.pi / lam                   # rad/m
    r = r_km * 1000.0                       # m
    z0 = z0_km * 1000.0                     # m
    n = np.arange(1, nf + 1, dtype=float)
    rz = np.sqrt(n * lam * z0 * (r - z0) / r)   # zone radii at the obstacle

    phi = np.radians(np.arange(1, 360, dtype=float))
    sin_phi, cos_phi = np.sin(phi), np.cos(phi)

    # Longitudinal section: an ellipse per zone around mid-path.
    a1 = r / 2.0
    bz = np.sqrt(n * lam * r) / 2.0
    order = np.argsort(sin_phi, kind="stable")      # join points in ascending x
    lon_x = a1 * sin_phi[order]
    lon_y = np.abs(bz[:, None] * cos_phi[order][None, :])
    zc = z0 - r / 2.0
    lon_obstacle = (np.array([zc, zc]), np.array([-h, -(bz[-1] + h)]))

    # Cross-section in the plane of the obstacle: a circle per zone.
    cross_x = rz[:, None] * sin_phi[order][None, :]
    cross_y = np.abs(rz[:, None] * cos_phi[order][None, :])
    cross_obstacle = (np.array([-rz[-1], rz[-1]]), np.array([-h, -h]))

    # Attenuation factor over the reduced clearance, with the markers of this case.
    v = np.linspace(-4.0, 0.7, CURVE_POINTS)
    curve = attenuation_factor(v)
    clearance = h - CLEARANCE_STEP * np.arange(MARKER_COUNT)
    v_markers = -clearance * np.sqrt(2.0) / rz[0]
    markers = attenuation_factor(v_markers)

    return {
        "lam": lam, "k": k, "rz": rz, "bz": bz,
        "lon_x": lon_x, "lon_y": lon_y, "lon_obstacle": lon_obstacle,
        "cross_x": cross_x, "cross_y": cross_y, "cross_obstacle": cross_obstacle,
        "v": v, "curve": curve, "v_markers": v_markers, "markers": markers,
    }


def add_chart_axes(fig, box):
    left, top, width, height = box
    x0 = (left + MARGIN_LEFT) / FIG_W
    y0 = (FIG_H - top - height + MARGIN_BOTTOM) / FIG_H
    w = (width - MARGIN_LEFT - MARGIN_RIGHT) / FIG_W
    h = (height - MARGIN_TOP - MARGIN_BOTTOM) / FIG_H
    ax = fig.add_axes((x0, y0, w, h))
    ax.tick_params(labelsize=8)
    ax.grid(True, linewidth=0.5)
    return ax


def plot_zones(ax, x, y_upper, nf):
    """Upper halves as series 1..NF, lower halves as NF+1..2NF, the rest empty."""
    for i in range(nf):
        ax.plot(x if x.ndim == 1 else x[i], y_upper[i],
                color=ZONE_COLOURS[i % len(ZONE_COLOURS)], linewidth=1)
    for i in range(nf):
        ax.plot(x if x.ndim == 1 else x[i], -y_upper[i],
                color=ZONE_COLOURS[i % len(ZONE_COLOURS)], linewidth=1)
    for _ in range(SERIES_PER_SECTION - 1 - 2 * nf):
        ax.plot([], [])


def draw(d, nf):
    fig = plt.figure(figsize=(FIG_W / DPI, FIG_H / DPI), dpi=DPI)

    ax1 = add_chart_axes(fig, BOX_LONGITUDINAL)
    ax1.plot(*d["lon_obstacle"], color="black", linewidth=2)
    plot_zones(ax1, d["lon_x"], d["lon_y"], nf)
    ax1.set_title("Longitudinal section", fontsize=10)
    ax1.set_xlabel("z, m from the middle of the path", fontsize=9)
    ax1.set_ylabel("y, m above the line of sight", fontsize=9)

    ax2 = add_chart_axes(fig, BOX_CROSS)
    ax2.plot(*d["cross_obstacle"], color="black", linewidth=2)
    plot_zones(ax2, d["cross_x"], d["cross_y"], nf)
    ax2.set_title("Cross-section", fontsize=10)
    ax2.set_xlabel("x, m in the plane of the obstacle", fontsize=9)
    ax2.set_ylabel("y, m", fontsize=9)

    ax3 = add_chart_axes(fig, BOX_ATTENUATION)
    ax3.plot(d["v_markers"], d["markers"], linestyle="none", marker="o",
             markersize=4, color="black")
    ax3.plot(d["v"], d["curve"], color="green", linewidth=1)
    ref_y = np.array([0.0, 1.0, 2.0])
    ax3.plot(np.full(3, np.sqrt(2.0)), ref_y, color="black", linestyle="--", linewidth=1)
    ax3.plot(np.full(3, -np.sqrt(2.0)), ref_y, color="black", linestyle="--", linewidth=1)
    ax3.set_xlim(-4.0, 0.7)
    ax3.set_ylim(0.2, 1.2)
    ax3.set_title("Attenuation factor", fontsize=10)
    ax3.set_xlabel("reduced clearance", fontsize=9)
    ax3.set_ylabel("attenuation factor, times", fontsize=9)

    return fig


def run_case(out):
    """One Compute: numbers, charts, PNG into `out`."""
    d = compute(F_MHZ, R_KM, Z0_KM, H_M, NF)
    fig = draw(d, NF)
    fig.savefig(out, format="png", dpi=DPI)
    plt.close(fig)


def main():
    parser = argparse.ArgumentParser(
        description="Time one Compute of variant 1 scripted with numpy + matplotlib.")
    parser.add_argument("--repeat", type=int, default=50, help="timed cases (default 50)")
    parser.add_argument("--png", metavar="FILE", help="also write one case's PNG to FILE")
    args = parser.parse_args()
    if args.repeat < 1:
        parser.error("--repeat must be at least 1")

    if args.png:
        with open(args.png, "wb") as f:
            run_case(f)

    run_case(io.BytesIO())  # warm-up: imports, font cache, first-use setup

    times_ms = []
    for _ in range(args.repeat):
        buf = io.BytesIO()
        t0 = time.perf_counter()
        run_case(buf)
        times_ms.append((time.perf_counter() - t0) * 1000.0)

    print(f"matplotlib case (variant 1, {DPI} dpi): median {statistics.median(times_ms):.1f} ms, "
          f"min {min(times_ms):.1f} ms over {args.repeat}")


if __name__ == "__main__":
    main()
