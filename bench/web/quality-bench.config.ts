import { defineConfig } from 'vitest/config';

// Benchmarks of the quality module in chromium against the built dist/; they print figures and
// assert only correctness, never times. Run: npx vitest run --config bench/web/quality-bench.config.ts
export default defineConfig({
  test: {
    include: ['bench/web/quality*.bench.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 300_000,
    hookTimeout: 60_000,
  },
});
