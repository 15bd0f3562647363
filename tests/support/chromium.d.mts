export const chromiumExecutable: string;
export const chromiumArgs: string[];
export const appOrigin: string;
