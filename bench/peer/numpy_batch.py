#!/usr/bin/env python3
# Peer benchmark: a batch of cases computed the way an engineer would script it with
# numpy, for comparison with BM_BatchRows of knife_bench_batch.
#
# The batch is the benchmark's: 1000 rows "variant,nf", the ten variants with NF from 1 to
# 10 in turn. One run reads the CSV text, looks the variants' inputs up, computes the six
# results of each row (lam, k, h0, hpr, Vf, db) as whole-column numpy operations in
# double precision, and writes them as CSV text with three decimals into memory. No
# chart points, as the command line builds none without --series and --report.
#
# After one untimed warm-up the script times --repeat runs (default 50) with
# time.perf_counter and prints the median and the best run as rows per second.
#
# Run:    taskset -c N python3 bench/peer/numpy_batch.py [--rows N] [--repeat N]
# Needs:  Debian package python3-numpy. If python3 on PATH is not the system
#         interpreter, run /usr/bin/python3.

import argparse
import io
import statistics
import time

import numpy as np

# The ten variants: f (MHz), r (km), z0 (km), h (m); NF comes from the row.
VARIANTS = np.array([
    [0, 0, 0, 0],
    [100, 100, 10, 50],
    [150, 100, 20, -50],
    [200, 100, 30, 50],
    [100, 100, 10, -50],
    [150, 100, 20, 50],
    [200, 100, 30, -50],
    [100, 100, 20, 50],
    [150, 100, 30, -50],
    [200, 100, 10, 50],
    [150, 100, 10, -50],
], dtype=float)


def batch_text(rows):
    lines = ["variant,nf"]
    for i in range(rows):
        lines.append(f"{i % 10 + 1},{i % 10 + 1}")
    return "\n".join(lines) + "\n"


def fresnel_cs(x):
    """Fresnel integrals C(x), S(x) of x >= 0: the small-argument and rational formulas."""
    f = (1.0 + 0.926 * x) / (2.0 + 1.792 * x + 3.104 * x**2)
    g = 1.0 / (2.0 + 4.142 * x + 3.492 * x**2 + 6.67 * x**3)
    th = 0.5 * np.pi * x**2
    c = np.where(x < 0.21, x, 0.5 + f * np.sin(th) - g * np.cos(th))
    s = np.where(x < 0.21, x**3 * np.pi / 6.0, 0.5 - f * np.cos(th) - g * np.sin(th))
    return c, s


def run_batch(text):
    """One batch: CSV in, six results per row out as CSV text."""
    table = np.loadtxt(io.StringIO(text), delimiter=",", skiprows=1, dtype=int, ndmin=2)
    inputs = VARIANTS[table[:, 0]]
    f, r, z0, h = inputs[:, 0], inputs[:, 1], inputs[:, 2], inputs[:, 3]
    lam = 300.0 / f
    k = 2.0 * np.pi / lam
    h0 = np.sqrt(z0 * lam * (r - z0) * 1000.0 / 3.0 / r)
    rz1 = np.sqrt(lam * z0 * (r - z0) * 1000.0 / r)
    hpr = -h * np.sqrt(2.0) / rz1
    sign = np.where(hpr < 0.0, -1.0, 1.0)
    c, s = fresnel_cs(np.abs(hpr))
    cs, ss = c * sign, s * sign
    p = (cs - ss) * 0.5
    q = cs - p
    vf = np.sqrt(p * p + (0.5 - q) ** 2)
    db = 20.0 * np.log10(vf)
    out = io.StringIO()
    out.write("variant,nf,lam,k,h0,hpr,Vf,db\n")
    np.savetxt(out, np.column_stack([table[:, 0], table[:, 1], lam, k, h0, hpr, vf, db]),
               fmt=["%d", "%d", "%g", "%.3f", "%.3f", "%.3f", "%.3f", "%.3f"], delimiter=",")
    return out.getvalue()


def main():
    parser = argparse.ArgumentParser(description="Time a batch of cases scripted with numpy.")
    parser.add_argument("--rows", type=int, default=1000, help="rows of the batch (default 1000)")
    parser.add_argument("--repeat", type=int, default=50, help="timed runs (default 50)")
    args = parser.parse_args()
    if args.rows < 1 or args.repeat < 1:
        parser.error("--rows and --repeat must be at least 1")

    text = batch_text(args.rows)
    run_batch(text)  # warm-up
    times = []
    for _ in range(args.repeat):
        t0 = time.perf_counter()
        run_batch(text)
        times.append(time.perf_counter() - t0)
    median = statistics.median(times)
    print(f"numpy batch ({args.rows} rows): median {median * 1000.0:.2f} ms, "
          f"{args.rows / median:,.0f} rows/s (best {args.rows / min(times):,.0f}) over {args.repeat}")


if __name__ == "__main__":
    main()
