/* The peers' single-thread C references of line level-of-detail reduction, compiled into the
 * line benchmark from their own file (the build names its path), so that both read the same
 * arrays in one process. Its main is renamed out of the way. */
#define main lod_ref_main
#include LOD_REF_SOURCE

double lodref_sum(const double *y, long n) { return k_sum(y, n); }
void lodref_m4_index_columns(const double *y, long n, int w, long *out) { k_m4_idx(y, n, w, out); }
void lodref_minmax_x_binned(const double *x, const double *y, long n, int w, double *mn, double *mx) {
  k_minmax_x(x, y, n, w, mn, mx);
}
long lodref_lttb(const double *x, const double *y, long n, int t, long *sel) { return k_lttb(x, y, n, t, sel); }
