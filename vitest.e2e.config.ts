import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';

// Browser end-to-end tests against the built dist/; one file at a time, each with its own chromium.
export default defineConfig({
  plugins: [react()],
  test: {
    include: ['tests/e2e/**/*.e2e.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});
