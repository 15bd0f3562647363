import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('./web', import.meta.url));
const outDir = fileURLToPath(new URL('./dist', import.meta.url));

export default defineConfig({
  root,
  base: '/',
  plugins: [react()],
  // The PDF writer imports the original canvas renderer on demand; the page uses html2canvas-pro,
  // so that import resolves to it instead of adding a sixth file to dist/.
  resolve: { alias: { html2canvas: 'html2canvas-pro' } },
  // The development build of the host loads the page from here.
  server: { port: 1420, strictPort: true },
  build: {
    outDir,
    emptyOutDir: true,
    // The host packs every file of dist/ into the executable; nothing is inlined as a data URL.
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 4096,
    modulePreload: { polyfill: false },
  },
  test: {
    root: fileURLToPath(new URL('.', import.meta.url)),
    include: ['web/**/*.test.{ts,tsx}'],
    environment: 'jsdom',
    setupFiles: ['web/test-setup.ts'],
    // ctest runs every layer at once; a DOM test that takes 0.5 s alone can take seconds then.
    testTimeout: 20_000,
    // Half the cores: the other layers share the machine, and a worker that cannot start within
    // vitest's own limit fails its whole file.
    maxWorkers: '50%',
  },
});
